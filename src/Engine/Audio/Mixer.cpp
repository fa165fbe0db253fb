/*
 * Voices are kept in a map by id and summed as floats into a scratch buffer, which is then limited
 * to 16 bits. Start, Adjust and Stop only change a voice's entry under the lock; Mix does the
 * playing, the gain ramps and the removal. Ids are not reused, so an order for a voice that has
 * finished is ignored.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace fizz {
namespace {

constexpr float FullScale = 32767;

// Leaves ordinary levels alone and rounds off the peaks of many sounds at once.
float Limit(float sample)
{
    constexpr float knee = 0.75f * FullScale;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) {
        return sample;
    }
    // The curve joins the straight part at the knee with equal slope and cannot pass full scale,
    // so the cast to 16 bits does not overflow. A sum of 32767 comes out at about 30814.
    return std::copysign(knee + (FullScale - knee) * std::tanh(excess / (FullScale - knee)), sample);
}

} // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, float fromSeconds, float gain, bool loops)
{
    // Rounds down to a whole frame before multiplying, so a voice starts on a left sample: 0.5 s
    // is frame 22050, sample 44100.
    const size_t position = size_t(fromSeconds * AudioClip::Rate) * AudioClip::Channels;
    const std::scoped_lock lock(_mutex);
    _voices.emplace(++_lastVoice, Voice{std::move(clip), position, gain, gain, loops});
    return _lastVoice;
}

void Mixer::Adjust(VoiceId voice, float gain, bool loops)
{
    const std::scoped_lock lock(_mutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        found->second.gain = gain;
        found->second.loops = loops;
    }
}

void Mixer::Stop(VoiceId voice)
{
    const std::scoped_lock lock(_mutex);
    if (const auto found = _voices.find(voice); found != _voices.end()) {
        // The voice is not erased here, as cutting it off would click. AddTo fades it out and Mix
        // then removes it.
        found->second.gain = 0;
        found->second.isStopping = true;
    }
}

void Mixer::Mix(std::span<int16_t> output)
{
    const std::scoped_lock lock(_mutex);
    _sum.assign(output.size(), 0);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = AddTo(_sum, voice->second) ? std::next(voice) : _voices.erase(voice);
    }
    std::ranges::transform(_sum, output.begin(), [](float sample) { return int16_t(Limit(sample)); });
}

bool Mixer::AddTo(std::span<float> sum, Voice& voice)
{
    // Applied per sample, not per frame: a fade from 1 to 0 takes 512 samples, or 256 frames,
    // about 6 ms.
    constexpr float gainStep = 1.f / 512;

    const std::vector<int16_t>& samples = voice.clip->samples;
    for (float& out : sum) {
        if (voice.position >= samples.size()) {
            // The check for an empty clip keeps a looping voice from reading past the end after
            // the wrap.
            if (!voice.loops || samples.empty()) {
                return false;
            }
            voice.position = 0;
        }
        voice.heardGain = std::clamp(voice.gain, voice.heardGain - gainStep, voice.heardGain + gainStep);
        out += float(samples[voice.position++]) * voice.heardGain;
    }
    // The clamp lands exactly on 0, so a stopped voice is dropped after the buffer in which its
    // fade completes.
    return !voice.isStopping || voice.heardGain > 0;
}

} // namespace fizz
