// The UI root, canvas groups, sprites with sorting order, and the draw list that the renderer and
// the hit test share.
//
// Coordinates: one space for everything, canvas units of the portrait reference canvas 720 x 1280
// with the origin at its centre and y up; GameObject positions and WorldRect() are in it. The
// renderer scales this canvas into the window.
//
// Draw order: roots in Engine::roots() order, each tree parent before children and children in
// sibling order (later siblings on top). Each drawable then takes a sorting order from the nearest
// object at or above it that carries a SpriteRenderer or a sorting Canvas (0 when none), and the
// list is sorted by it, stably: higher orders on top, hierarchy order within equal orders. So a
// battle figure's bars and texts ride with the figure's sprite order, and a window layer can sit
// above the figures by carrying a Canvas with overrideSorting and a higher sortingOrder.
//
// Clipping: a RectMask clips everything below it to its own rect (nested masks intersect); what
// lies outside is neither drawn nor hit. Scroll views clip their viewport this way.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Text;
class HoleMask;

class Canvas : public Component {
 public:
  static constexpr float referenceWidth = 720;
  static constexpr float referenceHeight = 1280;

  Canvas();
  // A root canvas without a size covers the whole reference canvas.
  void Awake() override;

  int sortingOrder = 0;
  // A nested canvas sorts on its own only with this set; otherwise it follows its parent.
  bool overrideSorting = false;

  bool isRootCanvas() const;
};

// Fades and blocks a whole subtree: its alpha multiplies the alpha of everything drawn below it,
// blocksRaycasts false lets the pointer through to what lies beneath, interactable false greys
// out the selectables below. ignoreParentGroups stops the walk to groups further up.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vec2) const override { return blocksRaycasts; }
};

// A picture in the battle field, drawn over its object's rect. It is not a raycast target.
class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
};

// Clips its object's subtree to the object's rect, for drawing and for hits.
class RectMask : public Component {};

enum class DrawableKind { Image, Text, HoleMask, Sprite, Other };

// One thing to draw, in draw order. Pointers are valid until the tree changes; the renderer reads
// the component for the details (Text::Lines(), Image::sprite and DrawnRect(), HoleMask::DimRects()).
struct Drawable {
  DrawableKind kind = DrawableKind::Other;
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;        // every kind but Sprite
  SpriteRenderer* sprite = nullptr;  // Sprite only
  Rect rect;                         // world rect, width and height never negative
  // Degrees around the screen axis, summed up the hierarchy (drawing only; hits ignore it).
  float rotation = 0;
  // Canvas-group alpha times the graphic's rendererAlpha; multiply the colour's alpha by it.
  float alpha = 1;
  int sortingOrder = 0;
  // Set below a RectMask: only the part inside `clip` shows and takes hits.
  bool clipped = false;
  Rect clip;

  // False when a clip hides all of it.
  bool Visible() const;
  Image* image() const;
  Text* text() const;
  HoleMask* holeMask() const;
};

// Everything drawn this frame, bottom first: active objects only, enabled components only.
std::vector<Drawable> CollectDrawables();

// The world rect with negative sizes (mirrored objects) turned around.
Rect NormalizedRect(Rect r);

// The overlap of two rects; a rect without area when they do not meet.
Rect Intersect(Rect a, Rect b);

// The rect the object is clipped to by the RectMasks at or above it, if any.
std::optional<Rect> ClipRectOf(const GameObject* object);

}  // namespace engine::ui
