#pragma once

#include "Engine/Base/Jobs.h"
#include "Engine/Engine.h"
#include "Engine/Storage/Store.h"
#include "Platform/Reply.h"
#include "Platform/Settings.h"

// How the stand-ins answer: in the next step, unless the settings have them misbehave.
namespace fizz {

// What a service says when it is set to answer nonsense.
inline constexpr const char* Nonsense = "<<nonsense>>";

inline const auto& Faults()
{
    return Settings::Get().faults;
}

template <class T = std::monostate>
Answer<T> Failure(std::string reason)
{
    return {.outcome = Outcome::Failed, .reason = std::move(reason)};
}

// Answers with what `work` gives, or fails when that cannot use the services' file.
template <class T = std::monostate>
Reply<T> AnswerLater(
    Fault fault, std::function<Answer<T>()> work = [] { return Answer<T>{}; },
    Answer<T> nonsense = {.outcome = Outcome::Cancelled, .reason = Nonsense})
{
    const auto answer = [=]() -> Answer<T> {
        if (fault == Fault::fail) {
            return Failure<T>("the service is set to fail");
        }
        try {
            return fault == Fault::nonsense ? nonsense : work();
        } catch (const StoreError& error) {
            return Failure<T>(error.what());
        }
    };
    const Reply<T> reply;
    if (fault != Fault::hang) {
        Engine::Get().jobs().Post([reply, answer] { reply.Complete(answer()); });
    }
    return reply;
}

} // namespace fizz
