// The browser's OpenAL (Web Audio underneath) has no extension header. The sound output names a
// few extension constants and function types for the loopback and disconnect features, which it
// looks up at run time and finds absent in the browser; these declarations let it compile.
#pragma once

#include <AL/alc.h>

#define ALC_CONNECTED 0x313
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_FLOAT_SOFT 0x1406

typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar* deviceName);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
