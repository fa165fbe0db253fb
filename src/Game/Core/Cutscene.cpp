/*
 * Plays a cutscene as pages of frames, where each frame shows a picture by an animator, a fade, a
 * slide or simply switching it on. Cutscene passes button presses to the current page, which
 * finishes or starts frames, and turns the page after the last one. Awake prepares pictures and
 * pages in their hidden state, and StartCutscene then opens the first page. The end of the last
 * page and the skip button both lead to Complete.
 */
#include "Game/Core/Cutscene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Game/Core/SoundManager.h"

namespace fizz {
namespace {

using Move = CutsceneFrameMoveType;

// Where a picture waits, off the screen, to slide in that way.
Vec2 StartOf(Move move)
{
    // The side is opposite to the movement: a picture that slides left starts at x = 1500, to the
    // right of its place, and ends at zero.
    switch (move) {
    case Move::Left:
        return {1500, 0};
    case Move::Right:
        return {-1500, 0};
    case Move::Up:
        return {0, 2000};
    default:
        return {0, -2000};
    }
}

} // namespace

void CutsceneFrame::Awake()
{
    // With an animator the first look is the animator's affair, and the image is not touched.
    if (animator) {
        return;
    }
    if (moveType == Move::None) {
        image->SetEnabled(false);
    } else if (moveType == Move::FadeIn) {
        image->color.a = 0;
    } else {
        image->rect().SetAnchoredPosition(StartOf(moveType));
    }
}

void CutsceneFrame::Play()
{
    // The sound starts with the frame, or else ShowFrame ties it to the end of the show tween.
    if (!isPlaySoundEffectToCompleteFrame) {
        PlaySoundEffect();
    }
    ShowFrame();
}

void CutsceneFrame::ShowFrame()
{
    if (animator) {
        animator->SetTrigger(showTriggerName);
    } else if (moveType == Move::None) {
        image->SetEnabled(true);
    } else if (moveType == Move::FadeIn) {
        _showTween = tween::Fade(*image, 1, showTime);
    } else {
        _showTween = tween::AnchoredMove(image->rect(), {}, showTime);
    }
    if (isPlaySoundEffectToCompleteFrame) {
        _showTween.OnComplete({this, &CutsceneFrame::PlaySoundEffect});
    }
}

void CutsceneFrame::PlaySoundEffect()
{
    PlaySound(soundEffectType);
}

void CutsceneFrame::Skip()
{
    if (animator) {
        animator->SetTrigger(showTriggerName);
    } else {
        // The tween must stop first, or it would go on changing the picture. All three properties
        // are then set whatever the move type, so this also completes a frame that was never
        // played, as SkipAllFrame needs.
        _showTween.Kill();
        image->SetEnabled(true);
        image->color.a = 1;
        image->rect().SetAnchoredPosition({});
    }
    if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->StopSFX(soundEffectType);
    }
}

void CutsceneFrame::HideFrame()
{
    if (animator) {
        animator->SetTrigger("Hide");
    } else {
        _showTween.Kill();
        tween::Fade(*image, 0, hideTime);
    }
}

void CutscenePage::StartPage()
{
    node().SetActive(true);
    frameList.at(_frameIndex)->Play();
}

void CutscenePage::EndPage()
{
    for (const Ref<CutsceneFrame>& frame : frameList) {
        frame->HideFrame();
    }
    node().SetActive(false);
}

void CutscenePage::NextFrame()
{
    // A press during a frame only completes it; the next press starts the following frame.
    if (frameList.at(_frameIndex)->IsPlay()) {
        frameList[_frameIndex]->Skip();
    } else if (!IsLastFrame()) {
        frameList[++_frameIndex]->Play();
    }
}

void CutscenePage::SkipAllFrame()
{
    for (const Ref<CutsceneFrame>& frame : frameList) {
        frame->Skip();
    }
    // The page now stands at its last frame, as if each had been played in turn.
    _frameIndex = frameList.size() - 1;
}

void Cutscene::Awake()
{
    for (const Ref<CutscenePage>& page : pageList) {
        // Pages stay inactive until StartPage activates them one at a time.
        page->node().SetActive(false);
    }
    if (nextButton) {
        nextButton->onClick.Connect(this, [this] { Advance(&CutscenePage::NextFrame); });
    }
    if (nextPageButton) {
        nextPageButton->onClick.Connect(this, [this] { Advance(&CutscenePage::SkipAllFrame); });
    }
    if (skipButton) {
        skipButton->onClick.Connect(this, &Cutscene::Complete);
    }
}

void Cutscene::StartCutscene(Callback<> cutsceneCompleteCallBack)
{
    _onCompleteCutscene.Connect(std::move(cutsceneCompleteCallBack));
    pageList.at(_pageIndex)->StartPage();
}

// The two buttons differ only in what they do before the last frame, so that step is passed in as
// a pointer to member; on the last frame both turn the page.
void Cutscene::Advance(void (CutscenePage::*withinPage)())
{
    CutscenePage& page = *pageList.at(_pageIndex);
    if (page.IsLastFrame()) {
        NextPage();
    } else {
        (page.*withinPage)();
    }
}

void Cutscene::NextPage()
{
    pageList.at(_pageIndex)->EndPage();
    if (_pageIndex + 1 < pageList.size()) {
        pageList[++_pageIndex]->StartPage();
    } else {
        Complete();
    }
}

void Cutscene::Complete()
{
    node().SetActive(false);
    node().Destroy();
    // The callback is moved out before it is called, so completing again cannot call it a second
    // time.
    std::exchange(_onCompleteCutscene, {})();
}

} // namespace fizz
