// The OpenAL side of the sound output: a pool of one-shot sources, a looping music source and a
// cache of clips uploaded the first time they are played.
#include "frontend/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "frontend/audio/clip_catalogue.h"
#include "frontend/audio/voice_limit.h"

namespace vx {

namespace {

// Enough one-shots for a busy moment of play; beyond that the oldest gives way.
constexpr std::size_t kVoices = 16;

// An empty LogFn is allowed and drops the line; calling one unchecked would throw.
void say(const AudioDevice::LogFn& log, std::string_view line) {
  if (log) log(line);
}

// Clamps before scaling, because a sample beyond full scale would not fit in 16 bits. Both ends
// use 32767, so -1 becomes -32767 and 0.5 (16383.5) rounds to 16384.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> out(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float s = std::clamp(samples[i], -1.0f, 1.0f);
    out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
  }
  return out;
}

// Sources play as plain stereo-centred sound: no position, no distance fading.
void makeFlat(ALuint source) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
}

}  // namespace

// Owns the device, its context and all the OpenAL names made in it. AudioDevice holds a null Impl
// when it is silent, which is why its methods test impl_ before anything else.
struct AudioDevice::Impl {
  // Takes ownership of an opened device; null if it would not give a working context.
  static std::unique_ptr<Impl> start(ALCdevice* device, const ALCint* attributes, const LogFn& log);

  LogFn log;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set only on a loopback device
  bool canDisconnect = false;

  // A failed clip is kept as 0 too, so it is synthesised and logged once, not at each play.
  std::map<std::string, ALuint, std::less<>> buffers;  // 0: the clip could not be made
  std::map<std::string, float, std::less<>> lengths;   // in seconds, of the clips made
  VoiceLimit limit;
  std::array<ALuint, kVoices> voices{};
  // The value of `plays` at each voice's latest start, 0 for a voice not used yet; freeVoice finds
  // the oldest by it.
  std::array<std::uint64_t, kVoices> startedAt{};
  std::uint64_t plays = 0;

  ALuint music = 0;
  std::string musicClip;
  bool musicOn = true;
  bool effectsOn = true;
  bool listenerOn = true;
  float masterVolume = 1.0f;

  // The order matters: OpenAL refuses to delete a buffer still attached to a source, so the
  // sources go first. The context must be released before it is destroyed, and destroyed before
  // its device can close.
  ~Impl() {
    makeCurrent();
    alSourceStopv(static_cast<ALsizei>(voices.size()), voices.data());
    alSourceStop(music);
    alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
    alDeleteSources(1, &music);
    for (const auto& entry : buffers) {
      if (entry.second != 0) alDeleteBuffers(1, &entry.second);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // More than one device may be open (tests do that); every call works on its own context.
  void makeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  // The mute and the master volume share the listener's one gain. Each setter stores its own half
  // and then calls this, so a volume of 0.5 set while muted stays at gain 0 and is heard as 0.5
  // once the listener is on again.
  void applyListenerGain() const { alListenerf(AL_GAIN, listenerOn ? masterVolume : 0.0f); }

  // Gives the cached buffer for a clip, or synthesises, converts and uploads it on first use; 0
  // means it cannot be played. The caller must have made the context current.
  ALuint buffer(std::string_view name) {
    const auto found = buffers.find(name);
    if (found != buffers.end()) return found->second;
    ALuint id = 0;
    const PcmClip clip = synthesizeClip(name);
    if (clip.samples.empty()) {
      say(log, "unknown sound clip: " + std::string(name));
    } else {
      const std::vector<std::int16_t> pcm = toPcm16(clip.samples);
      // OpenAL holds on to an error until it is read, so an old one is cleared here, or the check
      // below would blame this clip for it.
      alGetError();
      alGenBuffers(1, &id);
      alBufferData(id, AL_FORMAT_MONO16, pcm.data(),
                   static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate);
      if (alGetError() != AL_NO_ERROR) {
        say(log, "sound clip could not be loaded: " + std::string(name));
        // If no buffer was generated, id is still 0, and deleting 0 is a legal no-op.
        alDeleteBuffers(1, &id);
        id = 0;
      }
      lengths.emplace(std::string(name), clip.seconds());
    }
    buffers.emplace(std::string(name), id);
    return id;
  }

  // Takes the first voice that is not playing, else the one with the lowest start number. With
  // starts 1 to 16 all still sounding, the 17th one-shot takes over the voice of start 1.
  std::size_t freeVoice() const {
    std::size_t oldest = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
      ALint state = AL_STOPPED;
      alGetSourcei(voices[i], AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) return i;
      if (startedAt[i] < startedAt[oldest]) oldest = i;
    }
    return oldest;
  }
};

// Closes the device itself on each failure, so callers must not touch it after a null result. The
// sources are generated before the Impl exists, so its destructor only ever runs on a complete
// set.
std::unique_ptr<AudioDevice::Impl> AudioDevice::Impl::start(ALCdevice* device,
                                                            const ALCint* attributes,
                                                            const LogFn& log) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    alcCloseDevice(device);
    say(log, "sound device would not start; running silent");
    return nullptr;
  }
  alcMakeContextCurrent(context);
  alGetError();
  std::array<ALuint, kVoices> voices{};
  ALuint music = 0;
  alGenSources(static_cast<ALsizei>(voices.size()), voices.data());
  alGenSources(1, &music);
  // One check covers both calls above, since the first error stays recorded until read.
  if (alGetError() != AL_NO_ERROR) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    say(log, "sound device has too few sources; running silent");
    return nullptr;
  }
  auto impl = std::make_unique<AudioDevice::Impl>();
  impl->log = log;
  impl->device = device;
  impl->context = context;
  // ALC_CONNECTED is only a valid query with this extension; without it update() does nothing.
  impl->canDisconnect = alcIsExtensionPresent(device, "ALC_EXT_disconnect") == ALC_TRUE;
  impl->voices = voices;
  impl->music = music;
  alDistanceModel(AL_NONE);
  for (ALuint voice : impl->voices) makeFlat(voice);
  makeFlat(impl->music);
  // Looping belongs to the source, so it holds for whatever clip is attached later.
  alSourcei(impl->music, AL_LOOPING, AL_TRUE);
  return impl;
}

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::open(LogFn log) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    say(log, "no sound device; running silent");
    return std::unique_ptr<AudioDevice>(new AudioDevice(nullptr));
  }
  auto impl = Impl::start(device, nullptr, log);
  // The device may only be asked its name on success; after a failure it is already closed.
  if (impl) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    say(log, std::string("sound on ") + (name != nullptr ? name : "the default device"));
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate, LogFn log) {
  const auto silentDevice = [&log](std::string_view why) {
    say(log, why);
    return std::unique_ptr<AudioDevice>(new AudioDevice(nullptr));
  };
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    return silentDevice("no loopback mixing in this OpenAL; running silent");
  }
  // Extension functions are looked up by name at run time, and either may come back null.
  const auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  ALCdevice* device = openLoop != nullptr ? openLoop(nullptr) : nullptr;
  if (device == nullptr || renderSamples == nullptr) {
    // The device may have opened while the render function is missing; no Impl owns it yet, so it
    // is closed here.
    if (device != nullptr) alcCloseDevice(device);
    return silentDevice("loopback sound device would not open; running silent");
  }
  // Pairs of name and value, ended by 0. Stereo floats are what render() sizes its buffer for.
  const ALCint attributes[] = {
      ALC_FREQUENCY,  sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
      ALC_FLOAT_SOFT, 0};
  auto impl = Impl::start(device, attributes, log);
  if (impl) impl->renderSamples = renderSamples;
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

void AudioDevice::play(std::string_view clip, float volume) {
  if (!impl_ || !impl_->effectsOn) return;
  impl_->makeCurrent();
  const ALuint buffer = impl_->buffer(clip);
  if (buffer == 0) return;
  const std::size_t i = impl_->freeVoice();
  const ALuint voice = impl_->voices[i];
  // The voice may be one still sounding, and OpenAL rejects a new buffer on a playing source.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  // OpenAL does not accept a negative gain.
  alSourcef(voice, AL_GAIN, std::max(0.0f, volume));
  alSourcePlay(voice);
  impl_->startedAt[i] = ++impl_->plays;
}

void AudioDevice::play(std::string_view clip, float volume, std::string_view source, double now) {
  if (!impl_ || !impl_->effectsOn) return;
  impl_->makeCurrent();
  // This must come before the limit: it fills `lengths`, and leaving on 0 guarantees that the
  // lookup below finds an entry.
  if (impl_->buffer(clip) == 0) return;
  // With the default limit of 4, a half-second clip started at 0, 0.1, 0.2 and 0.3 s is heard each
  // time. A start at 0.4 s is dropped, as earlier ones still sound; one at 0.9 s is heard, as all
  // have ended.
  if (!impl_->limit.admit(source, clip, now, impl_->lengths.find(clip)->second)) return;
  play(clip, volume);
}

void AudioDevice::setMusic(std::string_view clip) {
  // Asking again for the current clip must not restart its loop.
  if (!impl_ || clip == impl_->musicClip) return;
  impl_->makeCurrent();
  alSourceStop(impl_->music);
  alSourcei(impl_->music, AL_BUFFER, 0);
  // Remembered even if the clip turns out to be unplayable, so repeated requests for it end at the
  // first test.
  impl_->musicClip = std::string(clip);
  if (clip.empty()) return;
  const ALuint buffer = impl_->buffer(clip);
  if (buffer == 0) return;
  alSourcei(impl_->music, AL_BUFFER, static_cast<ALint>(buffer));
  // With music off the clip is still attached, ready for setMusicOn to start.
  if (impl_->musicOn) alSourcePlay(impl_->music);
}

void AudioDevice::setMusicOn(bool on) {
  if (!impl_ || on == impl_->musicOn) return;
  impl_->makeCurrent();
  impl_->musicOn = on;
  if (!on) {
    alSourceStop(impl_->music);
    return;
  }
  // The source itself tells whether there is music to start: setMusic leaves buffer 0 attached for
  // an empty name or a failed clip.
  ALint buffer = 0;
  alGetSourcei(impl_->music, AL_BUFFER, &buffer);
  if (buffer != 0) alSourcePlay(impl_->music);
}

void AudioDevice::setMusicVolume(float volume) {
  if (!impl_) return;
  impl_->makeCurrent();
  alSourcef(impl_->music, AL_GAIN, std::max(0.0f, volume));
}

// Only the one-shot voices are stopped; the music source is not among them and plays on.
void AudioDevice::setEffectsOn(bool on) {
  if (!impl_) return;
  impl_->effectsOn = on;
  if (on) return;
  impl_->makeCurrent();
  alSourceStopv(static_cast<ALsizei>(impl_->voices.size()), impl_->voices.data());
}

void AudioDevice::setMasterVolume(float volume) {
  if (!impl_) return;
  impl_->makeCurrent();
  impl_->masterVolume = std::max(0.0f, volume);
  impl_->applyListenerGain();
}

void AudioDevice::setListenerOn(bool on) {
  if (!impl_) return;
  impl_->makeCurrent();
  impl_->listenerOn = on;
  impl_->applyListenerGain();
}

void AudioDevice::update() {
  if (!impl_ || !impl_->canDisconnect) return;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(impl_->device, ALC_CONNECTED, 1, &connected);
  if (connected != ALC_FALSE) return;
  // Logged before the reset, because the log function lives in the Impl. Afterwards impl_ is null,
  // so the loss is reported once and later calls do nothing.
  say(impl_->log, "sound device lost; running silent");
  impl_.reset();
}

std::vector<float> AudioDevice::render(int frames) {
  if (!impl_ || impl_->renderSamples == nullptr || frames <= 0) return {};
  // Two floats a frame, left and right: 100 frames give 200 values.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  impl_->renderSamples(impl_->device, out.data(), frames);
  return out;
}

}  // namespace vx
