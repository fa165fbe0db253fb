#pragma once

#include "Engine/Tween/Tween.h"

#include <vector>

namespace fizz {

// One tween, or a sequence of them.
struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !hasEnded && target; }
    float TotalSeconds() const;

    // Shows the tween as it is that long after its creation; returns whether that is its end.
    bool Seek(double time);
    void Finish(bool isComplete);
    void Complete();

    Ref<const Object> target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onKill;

    float seconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TimeBase timeBase = TimeBase::Game;

    std::vector<Part> parts;
    float lastAppendStart = 0;
    bool isPart = false;

    double elapsed = 0;
    bool hasEnded = false;

private:
    void Show(float fraction);
    void ShowParts(float time);
    void Rewind();

    int _round = 0;
    float _partsTime = 0;
    bool _hasBegun = false;
    bool _isAtEnd = false;
};

// Keeps the tweens and moves them on, oldest first.
class TweenRunner {
public:
    std::shared_ptr<TweenState> Add(const Object& target, float seconds);
    std::vector<std::shared_ptr<TweenState>> Of(const Object& target) const;
    void KillAll();
    void Step(const Clock& clock);

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace fizz
