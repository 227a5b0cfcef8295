#pragma once

// The engine's components that game headers name by reference only. A source that uses one includes its own header.
// `Line` is left out: story lines share its name, so a header that holds one includes its header.

namespace engine {

class AudioSource;
class Body;
class Button;
class Camera;
class Grid;
class Image;
class Particles;
class Selectable;
class Slider;
class Sprite;
class Text;
class TileMap;
class TouchPad;
class TouchStick;
class Trail;
class Tweener;

} // namespace engine
