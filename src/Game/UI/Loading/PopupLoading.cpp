/*
 * Runs the loading screen through its looks. Both starting methods go through Begin, which resets
 * the shared nodes, and then switch on what their look needs. _isClear remembers whether a picture
 * is shown, and EndLoading uses it to choose between hiding at once and waiting for the next
 * button. Hide empties the screen for the next loading.
 */
#include "Game/UI/Loading/PopupLoading.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Slider.h"
#include "Game/Core/GameConfig.h"
#include "Game/Core/GameUtil.h"
#include "Game/Core/ResourcesLoader.h"
#include "Game/Text/Loading.h"
#include "Game/UI/Common/CommonButton.h"
#include "Game/UserData/UserData.h"

namespace fizz {
namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

void PopupLoading::Start()
{
    // Every language but Korean gets the English image.
    const bool isKorean = GameConfig::GetCurrentLanguage() == Language::_String_Ko;
    SetLanguageImage(isKorean ? Language::_String_Ko : Language::_String_En);
    nextButton->AddListener(this, &PopupLoading::Hide);
}

void PopupLoading::SetLanguageImage(Language language)
{
    for (const LanguageImageMapping& entry : languageImages) {
        entry.image->node().SetActive(entry.language == language);
    }
}

void PopupLoading::StartLoading()
{
    Begin(false);
    ShowTitle(true);
}

Routine PopupLoading::StartLoadingProcess(bool isClear)
{
    Begin(isClear);
    ShowTitle(false);
    const int theme = UserData::Instance().userStageData.themeIndex;
    if (isClear) {
        co_await LoadClearSpriteByPath(Format(ClearPicturePath, theme));
    } else {
        stageLoading->SetActive(true);
        // The trigger is the theme's number as text: theme 3 sends "3".
        stageLoadingAnimator->SetTrigger(std::to_string(theme));
    }
}

// Whatever the last loading left behind goes, also an ending that has not come yet.
void PopupLoading::Begin(bool isClear)
{
    tween::Kill(*this);
    _isClear = isClear;
    node().SetActive(true);
    // The clear picture's fade starts by making this image transparent, so full white has to be
    // restored here.
    backgroundImage->color = Color::White();
    stageLoading->SetActive(false);
    clearImage->node().SetActive(false);
    nextButton->node().SetActive(false);
    progressBarObject->SetActive(true);
}

void PopupLoading::ShowTitle(bool isShown)
{
    for (const Ref<Node>& part : {titleLoading, title, titleText}) {
        part->SetActive(isShown);
    }
}

// The stage fades to white, and the picture comes out of that.
Routine PopupLoading::LoadClearSpriteByPath(std::string path)
{
    // A theme without a picture falls back to the title look.
    if (!Engine::Get().assets().Exists(path)) {
        co_return HandleLoadFailure();
    }
    backgroundImage->color = Color::White().WithAlpha(0);
    // The fade runs while the picture loads, and both are awaited. If loading takes 0.3 seconds,
    // the remaining 0.2 of the fade still play out; if it takes longer, the screen stays white.
    const Tween whiten = tween::Fade(*backgroundImage, 1, FadeSeconds);
    // A failed load may pass null, which becomes an empty sprite and is caught after the fade.
    const auto show = [this](Sprite* picture) { clearImage->sprite = picture ? *picture : Sprite{}; };
    co_await ResourcesLoader::LoadResource<Sprite>(std::move(path), {this, show});
    co_await whiten;
    if (!clearImage->sprite) {
        co_return HandleLoadFailure();
    }
    // Made transparent before it is activated, so that it does not flash up at full strength.
    clearImage->color = Color::White().WithAlpha(0);
    clearImage->node().SetActive(true);
    co_await tween::Fade(*clearImage, 1, FadeSeconds);
}

void PopupLoading::HandleLoadFailure()
{
    // This also resets _isClear through Begin, so EndLoading will hide the screen instead of
    // waiting for a button.
    StartLoading();
}

void PopupLoading::EndLoading()
{
    if (!_isClear) {
        return Hide();
    }
    // The next button takes the bar's place. Start has wired it to Hide.
    progressBarObject->SetActive(false);
    nextButton->buttonText->SetText(GameUtil::GetDes(Text::LoadingNext));
    nextButton->node().SetActive(true);
}

void PopupLoading::Hide()
{
    _isClear = false;
    clearImage->sprite = {};
    SetProgress(0);
    SetTip("");
    node().SetActive(false);
}

void PopupLoading::SetProgress(float value)
{
    progressBar->SetValue(value);
    // The fraction is cut off, not rounded: 0.999 shows 99%, so 100% appears only when the value
    // reaches 1.
    progressText->SetText(Format("{0}%", int(value * 100)));
}

Tween PopupLoading::MoveProgress(float value, float seconds)
{
    // An earlier move is stopped first, so that two tweens do not pull at the bar. The new one
    // starts from the value shown now.
    tween::Kill(*progressBar);
    return tween::Value(*progressBar, progressBar->Value(), value, seconds, [this](float at) { SetProgress(at); });
}

void PopupLoading::SetTip(std::string_view tip)
{
    tipText->SetText(tip);
    // An empty tip hides the whole plate, not just its text.
    tipText->node().Parent()->SetActive(!tip.empty());
}

} // namespace fizz
