#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Table/Enums/Screen.h"

#include <vector>

namespace fizz {

class Animator;
class CommonButton;
class Image;
class Label;
class Slider;

// The full loading screen, which GameScene drives. It shows the title at the boot, the theme's island between stages,
// and after a theme's last stage a picture that stays until the player goes on.
class PopupLoading : public Component {
public:
    // With a theme's number, the address of its picture.
    static constexpr const char* ClearPicturePath = "Cutscene/StageClear_{0}";

    struct LanguageImageMapping {
        Language language;
        Ref<Image> image;
    };

    std::vector<LanguageImageMapping> languageImages;
    Ref<Node> titleLoading;
    Ref<Node> stageLoading;
    Ref<Animator> stageLoadingAnimator; // A theme's number is its trigger.
    Ref<Node> title;
    Ref<Node> titleText;
    Ref<Node> progressBarObject;
    Ref<Slider> progressBar;
    Ref<Label> progressText;
    Ref<Label> tipText; // On a plate, which is its parent.
    Ref<Image> clearImage;
    Ref<Image> backgroundImage;
    Ref<CommonButton> nextButton;

    void SetLanguageImage(Language language);

    // The boot's look; and the look between stages, or with `isClear` the picture.
    void StartLoading();
    Routine StartLoadingProcess(bool isClear);

    // Hides the screen, or has the picture wait for the player.
    void EndLoading();

    // The bar and its percentage, from 0 to 1.
    void SetProgress(float value);
    Tween MoveProgress(float value, float seconds);

    void SetTip(std::string_view tip);

private:
    void Start() override;

    void Begin(bool isClear);
    void ShowTitle(bool isShown);
    Routine LoadClearSpriteByPath(std::string path);
    void HandleLoadFailure();
    void Hide();

    bool _isClear = false;
};

} // namespace fizz
