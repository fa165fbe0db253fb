/*
 * Saves a picture of the screen, lists the visible widgets with their place and text, and measures
 * what steps and frames cost while the bot plays. Ui reports one object for each widget, whereas
 * Bench gathers its times during play and reports a single summary at the end.
 */
#include "Drive/Bot/Bot.h"
#include "Drive/Driver.h"
#include "Engine/Base/Jobs.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Text/Markup.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Label.h"

#include <algorithm>
#include <cmath>

// What is on the screen, and what it costs to put it there.
namespace fizz::drive {
namespace {

constexpr Vec2 BenchSize{540, 960};

void Shot(Driver& driver, Arguments& arguments)
{
    // Takes the whole rest as the path.
    const std::string file = arguments.Rest();
    driver.RendererFor(ReferenceSize).Capture().SavePng(file);
}

// A button reads as the first text on it.
std::string TextOf(const VisibleWidget& widget, const std::vector<VisibleWidget>& all)
{
    const auto caption = std::ranges::find_if(
        all, [&](const VisibleWidget& other) { return other.label && other.node->IsWithin(*widget.node); });
    if (caption == all.end()) {
        return "";
    }
    const Label& label = *caption->label;
    // Only a style with markup is parsed, so that plain text is reported exactly as it stands.
    return label.style().hasMarkup ? Markup::Parse(label.text()).text : label.text();
}

void Ui(Driver& driver, Arguments&)
{
    // Gathered once, because TextOf searches the whole list again for each widget.
    const std::vector<VisibleWidget> widgets = VisibleWidgets();
    for (const VisibleWidget& widget : widgets) {
        const glm::ivec2 corner = glm::round(widget.screenBox.min);
        const glm::ivec2 size = glm::round(widget.screenBox.Size());
        driver.Report(Json::Object{{"path", widget.node->Path()},
                                   {"rect", Json::Array{corner.x, corner.y, size.x, size.y}},
                                   {"text", TextOf(widget, widgets)},
                                   {"button", widget.button != nullptr},
                                   {"clipped", widget.label && widget.label->IsClipped()},
                                   {"missing_glyphs", widget.label && widget.label->Typeset().hasMissingGlyphs}});
    }
}

double Milliseconds(const auto& work)
{
    // A steady clock, as it is not moved when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the list by value, so that sorting leaves the caller's order alone. It must not be empty,
// which is why Bench refuses fewer than one step.
double Percentile(std::vector<double> times, double percent)
{
    std::ranges::sort(times);
    // The position is rounded down: of 200 times, percent 99 gives 199 * 0.99 = 197.01, so index
    // 197. The result keeps three decimals.
    return std::round(times[size_t(double(times.size() - 1) * percent / 100)] * 1000) / 1000;
}

void Bench(Driver& driver, Arguments& arguments)
{
    const int steps = arguments.Integer();
    if (steps < 1) {
        throw CommandError("it takes at least one step");
    }
    Renderer& renderer = driver.RendererFor(BenchSize);
    std::vector<double> stepTimes;
    std::vector<double> waitTimes;
    std::vector<double> drawTimes;
    int drawCalls = 0;
    // A driven step waits for the work that the last one sent elsewhere (a write of the save, HTTP, the mesh), which
    // a played game does not: that wait is no part of the step.
    const Jobs& jobs = driver.engine().jobs();
    const auto timedStep = [&] {
        // LockstepWaits is a running total, so the wait of this step is the difference: a step of
        // 9 ms that waited for 3 counts as 6.
        const auto waitsBefore = jobs.LockstepWaits();
        const double stepTime = Milliseconds([&] { driver.Step(); });
        // Must be stored before the step's own time, which is worked out from waitTimes.back().
        waitTimes.push_back(std::chrono::duration<double, std::milli>(jobs.LockstepWaits() - waitsBefore).count());
        stepTimes.push_back(stepTime - waitTimes.back());
        drawTimes.push_back(Milliseconds([&] {
            // The report gives the highest number of draw calls in any frame, not an average.
            drawCalls = std::max(drawCalls, renderer.Draw());
            // Inside the timed work, so that the time covers finishing the frame and not just
            // issuing it.
            renderer.Finish();
        }));
    };
    // The bot plays as usual but steps through timedStep, so the measured load is that of real
    // play.
    driver.bot().Play([&] { return std::ssize(stepTimes) >= steps; }, timedStep);
    driver.Report(Json::Object{{"step_ms_p50", Percentile(stepTimes, 50)},
                               {"step_ms_p99", Percentile(stepTimes, 99)},
                               {"step_ms_p999", Percentile(stepTimes, 99.9)},
                               {"step_ms_max", Percentile(stepTimes, 100)},
                               {"waited_ms_max", Percentile(waitTimes, 100)},
                               {"draw_ms_p50", Percentile(drawTimes, 50)},
                               {"draw_ms_p99", Percentile(drawTimes, 99)},
                               {"draw_calls", drawCalls}});
}

} // namespace

void AddViewCommands(Commands& commands)
{
    commands.byName["shot"] = Shot;
    commands.byName["ui"] = Ui;
    commands.byName["bench"] = Bench;
}

} // namespace fizz::drive
