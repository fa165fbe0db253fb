#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Routine/Routine.h"

#include <optional>
#include <string>
#include <variant>

namespace fizz {

// A conflict is the failure to take something that belongs to another account.
enum class Outcome { Success, Cancelled, Failed, Conflict };

template <class T = std::monostate>
struct Answer {
    Outcome outcome = Outcome::Success;
    T value{};
    std::string reason; // Of a failure; for the log.

    bool IsSuccess() const { return outcome == Outcome::Success; }
};

// The answer that a service owes. It comes on the main thread in a later step, or never when the service hangs.
//
//     const Reply<Json> reply = RemoteFunctions::Instance()->Call(...);
//     co_await reply;
//     if (reply->IsSuccess()) { ... reply->value ... }
template <class T = std::monostate>
class Reply {
public:
    bool IsDone() const { return _state->answer.has_value(); }

    // These throw until the answer is there.
    const Answer<T>& operator*() const { return _state->answer.value(); }
    const Answer<T>* operator->() const { return &**this; }

    Wait ToWait() const
    {
        return WaitUntil([reply = *this] { return reply.IsDone(); });
    }

    // For a caller that is no routine. The handler takes the answer, or nothing.
    template <class Owner, class F>
    void Then(Owner* owner, F handler) const
    {
        _state->onAnswer.Connect(owner, std::move(handler));
    }

    // For the service.
    void Complete(Answer<T> answer) const
    {
        _state->answer = std::move(answer);
        std::exchange(_state->onAnswer, {})(*_state->answer);
    }

private:
    struct State {
        std::optional<Answer<T>> answer;
        Signal<const Answer<T>&> onAnswer;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace fizz
