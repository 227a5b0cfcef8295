#pragma once

namespace engine {

/// A look laid over all that a camera shows of the world. Screen canvases stay clear of it.
enum class Filter { None, Television, VideoTape, Comic, Pixels };

} // namespace engine
