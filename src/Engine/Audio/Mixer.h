#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

namespace fizz {

// Sound in the one format that the content compiler writes: interleaved 16-bit stereo.
struct AudioClip {
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    std::vector<int16_t> samples;

    float Seconds() const { return float(samples.size()) / (Rate * Channels); }
};

// Adds up the sounding voices for the device's thread. It only follows orders: whether and where a sound is playing is
// the sources' knowledge, so the game behaves the same with and without a device.
class Mixer {
public:
    using VoiceId = uint64_t;

    VoiceId Start(std::shared_ptr<const AudioClip> clip, float fromSeconds, float gain, bool loops);
    void Adjust(VoiceId voice, float gain, bool loops);
    void Stop(VoiceId voice);

    // Fills `output` with the next stretch of sound.
    void Mix(std::span<int16_t> output);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t position;
        float gain;
        float heardGain; // Follows `gain` over a few milliseconds, since a jump would click.
        bool loops;
        bool isStopping = false;
    };

    // Returns whether the voice has more to say.
    bool AddTo(std::span<float> sum, Voice& voice);

    std::mutex _mutex;
    std::unordered_map<VoiceId, Voice> _voices;
    std::vector<float> _sum;
    VoiceId _lastVoice = 0;
};

} // namespace fizz
