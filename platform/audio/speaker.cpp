// The sound library's roles over the shared mixer.
#include <algorithm>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/audio/wave_decoder.h"
#include "platform/sound_library.h"

namespace platform {

Sound::Sound() = default;
Sound::~Sound() = default;

// Decodes the image to mono frames at the output rate. On failure the earlier data is dropped too,
// so a failed load leaves a sound that plays nothing: the mixer returns id 0 for null data.
bool Sound::Load(const uint8_t* image, size_t size) {
    auto frames = audio::DecodeWave(image, size, audio::kOutputRate);
    if (!frames) {
        m_data.reset();
        return false;
    }
    // A new SampleData is made instead of refilling the old one: voices already playing hold the
    // old data through their own shared pointers and play it to its end.
    auto data = std::make_shared<audio::SampleData>();
    data->frames = std::move(*frames);
    m_data = std::move(data);
    return true;
}

std::string Sound::ImageFault(const uint8_t* image, size_t size) { return audio::WaveFault(image, size); }

void Sound::SetVolume(int volume) { m_volume = std::clamp(volume, 0, 64); }
void Sound::SetLoop(bool loop) { m_loop = loop; }

Music::Music() : m_state(std::make_shared<audio::MusicState>()) {}

// The mixer lets go of the state on its next Render. The xmp context is freed when the last owner
// drops it, which may be the mixer after its lock is released.
Music::~Music() { m_state->released = true; }

bool Music::Load(const uint8_t* image, size_t size) {
    auto state = std::make_shared<audio::MusicState>();
    state->context = xmp_create_context();
    // Each failed step returns with `m_state` untouched, so the music loaded before stays. The new
    // state's destructor frees its context when it goes out of scope.
    if (state->context == nullptr || image == nullptr) return false;
    if (xmp_load_module_from_memory(state->context, image, long(size)) != 0) return false;
    // The module is released here because `loaded` is still false, and the destructor releases the
    // module only when `loaded` is set.
    if (xmp_start_player(state->context, audio::kOutputRate, 0) != 0) {
        xmp_release_module(state->context);
        return false;
    }
    state->loaded = true;
    // Keeps the loop setting made before the load.
    state->loop = m_state->loop.load();
    // A mixer still playing the old state drops it on its next turn; the new state is heard only
    // after PlayMusic.
    m_state->released = true;
    m_state = std::move(state);
    return true;
}

void Music::SetLoop(bool loop) { m_state->loop = loop; }

// Channels only carry an id: the mixer ignores an id it no longer has, and the music's id pauses
// or stops the music.
void Channel::Pause() { m_speaker.m_mixer->SetPaused(m_id, true); }
void Channel::Resume() { m_speaker.m_mixer->SetPaused(m_id, false); }
void Channel::Stop() { m_speaker.m_mixer->Stop(m_id); }

// When all kEffectChannels voices play, a new sound ends the one that started first.
Speaker::Speaker() : m_mixer(std::make_unique<audio::Mixer>(kEffectChannels)) {}

Speaker::~Speaker() {
    if (m_opened) audio::StopOutput(m_mixer.get());
}

void Speaker::Open() {
    // Only a failed start is tried again, and only a started output is stopped in the destructor.
    if (!m_opened) m_opened = audio::StartOutput(m_mixer.get());
}

void Speaker::SetSoundVolume(int volume) { m_mixer->SetSoundVolume(volume); }
void Speaker::SetMusicVolume(int volume) { m_mixer->SetMusicVolume(volume); }

int Speaker::PlaySound(const Sound& sound) { return m_mixer->PlaySound(sound.m_data, sound.m_volume, sound.m_loop); }

int Speaker::PlayMusic(const Music& music) { return m_mixer->PlayMusic(music.m_state); }

int Speaker::PlayingSoundCount() const { return m_mixer->PlayingSoundCount(); }

// HasChannel is false for id 0 and for released music. The sound may still end after the Channel
// is returned.
std::optional<Channel> Speaker::FindChannel(int id) {
    if (!m_mixer->HasChannel(id)) return std::nullopt;
    return Channel(*this, id);
}

void Speaker::StopSounds() { m_mixer->StopSounds(); }
// While suspended, Render writes silence and voices keep their positions.
void Speaker::Suspend() { m_mixer->SetSuspended(true); }
void Speaker::Resume() { m_mixer->SetSuspended(false); }

}  // namespace platform
