#pragma once

#include "Engine/Engine.h"
#include "Engine/Scene/Scene.h"
#include "Support/TestMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace fizz::test {

// A test with an engine and an empty scene.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineOptions options = {}) : engine(std::move(options)) {}

    Node& Root() { return engine.scene().root(); }

    // A new top-level node with a T on it.
    template <class T = Component>
    T& Spawn(std::string name = "Thing")
    {
        return Root().AddChild(std::move(name)).Add<T>();
    }

    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            engine.Step();
        }
    }

    void StepFor(float seconds) { Step(int(std::lround(seconds / StepSeconds))); }

    // Steps until the condition holds; false when it still does not after that long.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10)
    {
        for (long left = std::lround(seconds / StepSeconds); left > 0 && !condition(); --left) {
            engine.Step();
        }
        return condition();
    }

    Engine engine;
};

} // namespace fizz::test
