/*
 * Sound files are turned into shared, cached sample buffers, and an SDL device is opened that
 * pulls its output from the mixer. SDL calls back on its own thread, and the mixer's lock is what
 * separates that thread from the game's. If no device opens, the id stays 0 and the mixer is
 * withheld from callers, while clips can still be read and listed.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Base/Log.h"
#include "Engine/Engine.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fizz {
namespace {

void IgnoreSoundSystemError(const char*, int, const char*, int, const char*, ...) {}

// The system's sound library writes every step of a failed search for a device to standard error, in its own terms,
// and SDL asks it for one whenever nothing else serves. That is quiet while the device is opened: the game says once
// what became of it.
class QuietSoundSystem {
public:
    // RTLD_NOLOAD gives a handle only if the library is already in the process. Otherwise both
    // pointers stay null and the destructor has nothing to undo.
    QuietSoundSystem() : _library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD))
    {
        if (_library) {
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        }
        if (_setHandler) {
            _setHandler(IgnoreSoundSystemError);
        }
    }
    ~QuietSoundSystem()
    {
        if (_setHandler) {
            // Null puts the library's default handler back. This comes before the handle is
            // released.
            _setHandler(nullptr);
        }
        if (_library) {
            dlclose(_library);
        }
    }
    QuietSoundSystem(const QuietSoundSystem&) = delete;
    QuietSoundSystem& operator=(const QuietSoundSystem&) = delete;

private:
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));

    void* _library;
    SetHandler _setHandler = nullptr;
};

std::string AddressOf(std::string_view name)
{
    return fmt::format("sound/{}.wav", name);
}

std::shared_ptr<const AudioClip> ReadClip(std::string_view name)
{
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(Engine::Get().assets().PathOf(AddressOf(name)).c_str(), &format, &bytes, &size)) {
        log::Error("No sound \"{}\": {}", name, SDL_GetError());
        return nullptr;
    }
    // Takes over SDL's buffer before the format check, so that the early return frees it too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(bytes, SDL_FreeWAV);
    // Nothing is converted here: the mixer steps through samples at one fixed rate and channel
    // count, so another format would play at the wrong speed or as noise.
    if (format.freq != AudioClip::Rate || format.channels != AudioClip::Channels || format.format != AUDIO_S16SYS) {
        log::Error("The sound \"{}\" is not in the game's format", name);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    // The size is in bytes: 176400 bytes become 88200 samples, which is one second of stereo.
    clip->samples.resize(size / sizeof(int16_t));
    std::memcpy(clip->samples.data(), bytes, clip->samples.size() * sizeof(int16_t));
    return clip;
}

} // namespace

Audio::~Audio()
{
    // Closing the device ends the callbacks, which use the mixer through a raw pointer. It has to
    // happen here, before the members are destroyed.
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Audio::OpenDevice()
{
    // A buffer of 1024 stereo frames is 2048 samples or about 23 ms. The callback gets its size in
    // bytes and hands the mixer a count of samples.
    const SDL_AudioSpec format{
        .freq = AudioClip::Rate,
        .format = AUDIO_S16SYS,
        .channels = AudioClip::Channels,
        .samples = 1024,
        .callback =
            [](void* mixer, Uint8* bytes, int size) {
                static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
            },
        .userdata = &_mixer,
    };
    {
        const QuietSoundSystem quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            // With no allowed changes, SDL converts to whatever the hardware wants, and the
            // callback can rely on this exact format.
            _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        }
    }
    if (_device == 0) {
        log::Trace("No sound device: {}", SDL_GetError());
        log::Info("Playing without sound: no sound device can be opened");
        return false;
    }
    // SDL opens a device paused, so no callback comes before this.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

bool Audio::HasClip(std::string_view name) const
{
    return Engine::Get().assets().Exists(AddressOf(name));
}

std::vector<std::string> Audio::ClipNames() const
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception. Directory
    // order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Get().assets().PathOf("sound"), error)) {
        if (entry.path().extension() == ".wav") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<const AudioClip> Audio::Clip(std::string_view name)
{
    auto found = _clips.find(name);
    if (found == _clips.end()) {
        // A failed read is stored as null too, so a missing sound is read and logged once, not at
        // each request.
        found = _clips.emplace(name, ReadClip(name)).first;
    }
    return found->second;
}

} // namespace fizz
