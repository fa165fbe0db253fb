#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"

namespace fizz {

// A reward that has been earned, and is paid when its animation gets there. It is paid exactly once: by Settle, or
// before that as the game quits or a switch of stage begins. A cloud load drops it with the record that it was owed to.
// Its node must stay active meanwhile.
class PendingPayout : public Component {
public:
    // What is still owed from before is paid first.
    void Owe(Callback<> pay);
    bool IsOwed() const { return bool(_pay); }

    // Harmless when nothing is owed.
    void Settle();
    void SettleAfter(float seconds);

private:
    void OnApplicationQuit() override { Settle(); }
    void Drop() { _pay = {}; }

    Callback<> _pay;
};

} // namespace fizz
