#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Table/Enums/Screen.h"

namespace fizz {

class Animator;
class Button;
class Image;

// One picture of a page, which slides or fades in; or one animation.
class CutsceneFrame : public Component {
public:
    float showTime = 1;
    float hideTime = 1;
    CutsceneFrameMoveType moveType = CutsceneFrameMoveType::FadeIn;
    Ref<Image> image;

    // With an animator, this trigger and "Hide" do the showing and the hiding.
    Ref<Animator> animator;
    std::string showTriggerName;

    SFXType soundEffectType = SFXType::None;
    bool isPlaySoundEffectToCompleteFrame = false; // Not as it starts to come in, but when it has.

    void Play();
    void Skip();
    void HideFrame();
    bool IsPlay() const { return _showTween.IsActive(); }

private:
    void Awake() override;

    void ShowFrame();
    void PlaySoundEffect();

    Tween _showTween;
};

// Frames that come in one after another, and go together.
class CutscenePage : public Component {
public:
    std::vector<Ref<CutsceneFrame>> frameList;

    void StartPage();
    void EndPage();

    // A frame that is still coming in is finished instead.
    void NextFrame();
    void SkipAllFrame();
    bool IsLastFrame() const { return _frameIndex + 1 >= frameList.size(); }

private:
    size_t _frameIndex = 0;
};

// A story in pictures that the player steps through. It belongs under UIManager::cutsceneTransform, and destroys itself
// at its end.
class Cutscene : public Component {
public:
    static constexpr const char* IntroAddress = "Cutscene/IntroCutscene";

    // Each may be empty. On a page's last frame the first two turn the page.
    Ref<Button> nextButton;     // The next frame.
    Ref<Button> nextPageButton; // All the frames of the page.
    Ref<Button> skipButton;
    std::vector<Ref<CutscenePage>> pageList;

    void StartCutscene(Callback<> cutsceneCompleteCallBack);
    void NextPage();

private:
    void Awake() override;

    void Advance(void (CutscenePage::*withinPage)());
    void Complete();

    size_t _pageIndex = 0;
    Signal<> _onCompleteCutscene;
};

} // namespace fizz
