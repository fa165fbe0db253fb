#pragma once

#include "Platform/Vibration.h"

#include <fmt/ranges.h>

#include <deque>

namespace fizz {

// A desktop has no motor. This one remembers the last things that it was asked to do.
class LocalVibration final : public Vibration {
public:
    std::deque<std::string> recent;

    void Initialize() override { recent.clear(); }
    void Vibrate(int64_t duration) override { Note(fmt::format("{} ms", duration)); }
    void VibratePattern(const std::vector<int64_t>& durations, int repeatIndex) override
    {
        Note(fmt::format("{} ms from {}", durations, repeatIndex));
    }
    void Cancel() override { Note("cancel"); }
    void Peek() override { Note("peek"); }
    void Nope() override { Note("nope"); }
    void Impact(ImpactStyle style) override { Note(ToString(style)); }

private:
    static constexpr size_t Capacity = 16;

    void Note(std::string request)
    {
        recent.push_back(std::move(request));
        if (recent.size() > Capacity) {
            recent.pop_front();
        }
    }
};

} // namespace fizz
