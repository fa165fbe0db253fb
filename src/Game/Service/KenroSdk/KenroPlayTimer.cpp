/*
 * Counts real seconds into the shared context's total and session play time; the total is read
 * from storage at Initialize and written back later.
 */
#include "Game/Service/KenroSdk/KenroPlayTimer.h"

#include "Game/Service/KenroSdk/Context.h"

namespace fizz {
namespace {

constexpr KenroStored<float> StoredPlayTime{"kenroSdk.playTimer"};

} // namespace

void KenroPlayTimer::Initialize()
{
    KenroSdk::Context::Get().PlayTime = StoredPlayTime.Get();
    KenroSdk::Context::Get().SessionPlayTime = 0;
    _isInitialized = true;
}

void KenroPlayTimer::SaveCurrentTime() const
{
    if (_isInitialized) {
        StoredPlayTime.Set(float(KenroSdk::Context::Get().PlayTime));
    }
}

void KenroPlayTimer::Update()
{
    // The first frame after a return to the front is left out, as its delta may span the time
    // away.
    if (!std::exchange(_skipFrame, false)) {
        const double seconds = Engine::Get().clock().Delta(TimeBase::Real);
        KenroSdk::Context::Get().PlayTime += seconds;
        KenroSdk::Context::Get().SessionPlayTime += seconds;
    }
}

void KenroPlayTimer::OnFrontChanged(bool isInFront)
{
    if (isInFront) {
        _skipFrame = true;
    } else {
        SaveCurrentTime();
    }
}

} // namespace fizz
