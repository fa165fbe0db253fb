#pragma once

#include "Engine/Audio/Mixer.h"

#include <map>
#include <string>
#include <vector>

namespace fizz {

// The sound files of the content, and the sound device.
class Audio {
public:
    ~Audio();

    // Until this has succeeded the game is silent, and otherwise just the same.
    bool OpenDevice();

    // The mixer, while there is a device to hear it.
    Mixer* mixer() { return _device != 0 ? &_mixer : nullptr; }

    // A sound by its source file's name. A missing one is a logged error and gives null.
    bool HasClip(std::string_view name) const;
    std::shared_ptr<const AudioClip> Clip(std::string_view name);

    // The names of all the sounds of the content, in order.
    std::vector<std::string> ClipNames() const;

private:
    Mixer _mixer;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    uint32_t _device = 0;
};

} // namespace fizz
