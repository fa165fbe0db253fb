/*
 * Advances tweens by the clock and decides when they end. Step adds the time to each free tween
 * and calls Seek, which works out the round and the fraction within it. Show eases the fraction
 * and passes it to apply or, for a sequence, as a time to its parts, which Seek in turn, so
 * sequences can nest. Finish marks a tween as ended and runs its last callbacks.
 */
#include "Engine/Tween/TweenRunner.h"

#include <cmath>
#include <ranges>

namespace fizz {
namespace {

// Allows for rounding, so that a tween of six steps' length takes six steps and not seven.
constexpr double Tolerance = 1e-5;

} // namespace

// An endless tween counts as one round, for a sequence and for Complete.
float TweenState::TotalSeconds() const
{
    // A delay of 0.5 and 3 rounds of 2 seconds make 6.5.
    return delay + seconds * float(std::max(loops, 1));
}

bool TweenState::Seek(double time)
{
    if (time < delay - Tolerance) {
        return false;
    }
    if (!std::exchange(_hasBegun, true) && begin) {
        begin();
    }

    // A tween of no length ends here even when endless, which also keeps the next line from
    // dividing by 0.
    const bool isEnd = (loops != Tween::Endless || seconds <= 0) && time >= TotalSeconds() - Tolerance;
    const double rounds = isEnd ? std::max(loops, 1) : std::max(time - delay, 0.0) / seconds;
    // With rounds of 2 seconds, time 5 is 2.5 rounds: round 2, fraction 0.5. The end of 3 rounds
    // counts as round 2 at fraction 1, not as the start of a fourth; a yoyo of 2 rounds so ends
    // where it began.
    const int round = int(rounds) - (isEnd ? 1 : 0);
    if (std::exchange(_round, round) < round && loopType == LoopType::Restart && !parts.empty()) {
        // Lets the parts reach their ends and run their complete callbacks before they are taken
        // back for the new round.
        Show(1);
        Rewind();
    }

    const auto fraction = float(rounds - round);
    Show(loopType == LoopType::Yoyo && round % 2 == 1 ? 1 - fraction : fraction);
    onUpdate();
    return isEnd;
}

void TweenState::Show(float fraction)
{
    const float progress = Evaluate(ease, fraction);
    if (apply) {
        apply(progress);
    } else {
        ShowParts(progress * seconds);
    }
}

void TweenState::ShowParts(float time)
{
    if (std::exchange(_partsTime, time) > time) {
        // Going back, later parts are undone first, so that where several move the same value the
        // earliest has the last word. A part not yet reached at this time is put at its own start;
        // one that lies wholly before it is left alone.
        for (const Part& part : parts | std::views::reverse) {
            TweenState& tween = *part.tween;
            if (tween.IsActive() && tween._hasBegun && time < part.start + tween.TotalSeconds()) {
                tween._isAtEnd = false;
                tween.Seek(std::max(time - part.start, tween.delay));
            }
        }
        return;
    }
    for (const Part& part : parts) {
        TweenState& tween = *part.tween;
        // A complete callback may end the sequence, hence the check before each part. Parts are
        // not passed to Finish, as that would bar them from the next round.
        if (!hasEnded && tween.IsActive() && !tween._isAtEnd && tween.Seek(time - part.start)) {
            tween._isAtEnd = true;
            tween.onComplete();
        }
    }
}

// Puts the parts back as they were before the first round.
void TweenState::Rewind()
{
    ShowParts(0);
    for (const Part& part : parts) {
        // Needed besides the pass above, which skips a part of no length at 0, since 0 < 0 + 0 is
        // false.
        part.tween->_isAtEnd = false;
    }
}

void TweenState::Finish(bool isComplete)
{
    // Set before the callbacks, so that one which kills or completes this tween does not run them
    // again.
    if (std::exchange(hasEnded, true)) {
        return;
    }
    if (isComplete) {
        onComplete();
    }
    onKill();
}

void TweenState::Complete()
{
    if (loops == Tween::Endless) {
        // Ends with the present round: in round 4 the count becomes 5.
        loops = _round + 1;
    }
    Seek(TotalSeconds());
    Finish(true);
}

std::shared_ptr<TweenState> TweenRunner::Add(const Object& target, float seconds)
{
    auto tween = _tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->seconds = std::max(seconds, 0.f);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const Object& target) const
{
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : _tweens) {
        if (tween->target.Get() == &target && !tween->hasEnded && !tween->isPart) {
            found.push_back(tween);
        }
    }
    return found;
}

void TweenRunner::KillAll()
{
    // A copy, since kill callbacks may add tweens to the list.
    for (const auto& tween : std::vector(_tweens)) {
        Tween(tween).Kill();
    }
}

// Tweens made during the pass are left for the next one.
void TweenRunner::Step(const Clock& clock)
{
    // Callbacks may add tweens and so move the list's storage; an index survives that. Nothing is
    // erased until the loop is over.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        const float delta = clock.Delta(tween.timeBase);
        if (!tween.IsActive() || tween.isPart || delta <= 0) {
            continue;
        }
        try {
            tween.elapsed += delta;
            if (tween.Seek(tween.elapsed)) {
                tween.Finish(true);
            }
        } catch (...) {
            // Ends this tween without its kill callback, and the others go on.
            tween.hasEnded = true;
            ReportEscapedException(tween.target.Get());
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive() || tween->isPart; });
}

} // namespace fizz
