#pragma once

#include "Engine/Base/Callback.h"
#include "Engine/Scene/Component.h"

namespace fizz {

// A reward that has been earned, and is paid when its animation gets there. It is paid exactly once: by Settle, or
// before that as any write of the save begins, as a copy of the record leaves the game, as the game quits or as a
// switch of stage begins. So neither the disk nor a cloud copy ever holds what it was earned with (a spin counted,
// gems spent) without it, whether the game is killed or goes on. A cloud load drops it with the record that it was
// owed to. Its node must stay active meanwhile.
class PendingPayout : public Component {
public:
    // What is still owed from before is paid first.
    void Owe(Callback<> pay);
    bool IsOwed() const { return bool(_pay); }

    // Harmless when nothing is owed.
    void Settle();
    void SettleAfter(float seconds);

    // Whether some reward of this run is still on its way; and paying all of them at once, before a copy of the
    // record is taken to leave the game.
    static bool IsAnyOwed();
    static void SettleAll();

private:
    void OnApplicationQuit() override { Settle(); }
    void Drop() { _pay = {}; }

    Callback<> _pay;
};

} // namespace fizz
