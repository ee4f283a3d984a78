#pragma once
// Writes float buffers (mono, or left and right) as an OGG Vorbis file with
// libvorbisenc at a quality from -0.1 (smallest) to 1 (best).

#include <string>

#include "Effects.h"

namespace audiotool {

bool WriteOgg(const std::string& path, const Made& sound, float quality);

}  // namespace audiotool
