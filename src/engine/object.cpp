// Scene objects: hierarchy, activation with its lifecycle calls, transform, lookups.
#include "engine/object.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

// --- Component -------------------------------------------------------------------------------

Component::~Component() { *alive_ = false; }

// A component not yet attached has no owner and reports false.
bool Component::isActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::StartCoroutine(Routine routine) {
  const RoutineId id = routines_.Start(std::move(routine));
  // The routine has already run to its first wait by now. One that finished in that run leaves the
  // count unchanged, so an otherwise idle component stays out of the routine pass.
  if (routines_.Count() > 0) Engine::Get().NoteRoutines(this);
  return id;
}
void Component::StopCoroutine(RoutineId id) { routines_.Stop(id); }
void Component::StopAllCoroutines() { routines_.StopAll(); }
size_t Component::RunningCoroutines() const { return routines_.Count(); }
void Component::Invoke(std::function<void()> call, float seconds) {
  routines_.AddDelayedCall(std::move(call), seconds);
  Engine::Get().NoteRoutines(this);
}
void Component::CancelInvoke() { routines_.CancelDelayedCalls(); }
bool Component::IsInvoking() const { return routines_.HasDelayedCalls(); }

// --- GameObject: creation --------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)) {}

// The flag drops first, so every Ref to this object reads null while the rest is torn down.
// Components leave the engine's lists here because those hold raw pointers, and components_ is
// freed only after this body ends.
GameObject::~GameObject() {
  *alive_ = false;
  for (auto& c : components_) Engine::Get().Unregister(c.get());
}

// Ownership goes to the parent's child list or to the engine's roots; the returned pointer is only
// a borrowed one.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = owned.get();
  if (parent) {
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    Engine::Get().AddRoot(std::move(owned));
  }
  return raw;
}

GameObject* GameObject::Instantiate(const Template& tmpl, GameObject* parent) {
  Engine& e = Engine::Get();
  // Build the whole copy first, then wake it: Awake sees every child the template makes.
  e.suspendAwake_++;
  GameObject* copy = Create(tmpl.name + "(Clone)", parent);
  if (tmpl.build) tmpl.build(*copy);
  e.suspendAwake_--;
  // The suspension is a counter so that nested calls work: an Instantiate inside build drops it
  // from 2 to 1 and wakes nothing, and the outermost call then wakes the whole tree from its root
  // down.
  if (!e.AwakeSuspended() && copy->activeInHierarchy()) copy->Activate();
  return copy;
}

void GameObject::Destroy(GameObject* object) {
  if (object) Engine::Get().MarkDestroy(object);
}

void GameObject::Destroy(GameObject* object, float seconds) {
  if (!object) return;
  // The entry holds a Ref, not a raw pointer, so an object destroyed before its due frame leaves a
  // handle that reads null.
  Engine::Get().delayedDestroys_.push_back({Ref<GameObject>(object), Time::frameCount() + FramesFor(seconds)});
}

void GameObject::Destroy(Component* component) {
  if (component) Engine::Get().MarkDestroy(component);
}

// Only roots can be kept, so the call climbs to the topmost ancestor and moves that whole tree
// from the scene's list to the kept list.
void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  if (object->dontDestroyOnLoad_) return;
  auto& e = Engine::Get();
  auto owned = e.TakeRoot(object);
  if (!owned) return;
  owned->dontDestroyOnLoad_ = true;
  e.keptRoots_.push_back(std::move(owned));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  Engine::Get().Register(raw);
  // On an active object Awake and OnEnable run before AddComponent returns. Otherwise the
  // component just waits, and Activate wakes it when the object becomes active.
  if (!Engine::Get().AwakeSuspended() && activeInHierarchy()) {
    raw->awoken_ = true;
    Engine::Get().NoteAwake(raw);
    raw->Awake();
    // Awake may have disabled the component or switched its object off; OnEnable is then left to a
    // later Activate that finds it enabled.
    if (*raw->alive_ && raw->enabled && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (auto& c : components_) out.push_back(c.get());
  return out;
}

// --- GameObject: activation ------------------------------------------------------------------

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  bool nowActive = activeInHierarchy();
  // Lifecycle calls follow the effective state, not the flag: switching on a child of an inactive
  // parent only stores the flag, and the parent's own Activate reaches it later. While a template
  // is being built the flag is likewise only stored.
  if (wasActive == nowActive || Engine::Get().AwakeSuspended()) return;
  if (nowActive) Activate();
  else Deactivate();
}

// Wakes this object's components first, then its children. Awake runs once in a component's life,
// guarded by awoken_, while OnEnable runs once per activation, guarded by enabledCalled_. Both
// marks are set before the call, so a callback that re-enters this walk does not repeat it.
void GameObject::Activate() {
  // Components and children added by an Awake are visited too: iterate by index over live lists.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->awoken_) {
      c->awoken_ = true;
      Engine::Get().NoteAwake(c);
      c->Awake();
    }
    // A callback may have switched this object or an ancestor off, so the walk is abandoned as
    // soon as the subtree is no longer active.
    if (!activeInHierarchy()) return;
    if (c->enabled && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
    if (!activeInHierarchy()) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->Activate();
    if (!activeInHierarchy()) return;
  }
}

void GameObject::Deactivate() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Tests the mark rather than enabled, so a component that got OnEnable gets its matching
    // OnDisable even if it was disabled in between.
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    // Deactivation stops routines; delayed calls go on.
    c->routines_.StopAll();
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject* child = children_[i].get();
    if (child->activeSelf_) child->Deactivate();
  }
}

// --- GameObject: hierarchy -------------------------------------------------------------------

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// Takes the object out of its parent's list or the root list and hands over ownership. The caller
// must store the result, since dropping it destroys the whole subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
  if (!parent_) return Engine::Get().TakeRoot(this);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // The pointer is moved out before the slot is erased; erasing it while still owning would delete
  // this object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Active state, world position and scale are read before Detach, because afterwards parent_ is
  // null and the same calls would return local values.
  bool wasActive = activeInHierarchy();
  Vec3 world = position();
  Vec3 scale = lossyScale();
  bool kept = dontDestroyOnLoad_;
  auto owned = Detach();
  if (!owned) return;
  if (newParent) {
    parent_ = newParent;
    // A child's survival across scene loads depends on its root, so the mark is cleared here.
    // Unparented later, the object joins the current scene's roots.
    dontDestroyOnLoad_ = false;
    newParent->children_.push_back(std::move(owned));
  } else {
    dontDestroyOnLoad_ = kept;
    if (kept) Engine::Get().keptRoots_.push_back(std::move(owned));
    else Engine::Get().AddRoot(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(world);
    // Scale is divided back per axis: a world scale of 1 under a parent scaled by 2 becomes 0.5
    // locally. A zero parent axis cannot be inverted, so the world value is kept there.
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    localScale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                  ps.z != 0 ? scale.z / ps.z : scale.z};
  }
  // Moving between active and inactive parents counts as an activation change. It is handled last
  // so that callbacks see the final parent and transform.
  bool nowActive = activeInHierarchy();
  if (!Engine::Get().AwakeSuspended() && wasActive != nowActive) {
    if (nowActive) Activate();
    else Deactivate();
  }
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index is the position after the move, applied once the object is out of the list: moving A
// to 2 in A, B, C, D gives B, C, A, D. Out-of-range values clamp to the ends, and roots are left
// alone.
void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = GetSiblingIndex();
  auto owned = std::move(s[static_cast<size_t>(from)]);
  s.erase(s.begin() + from);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, std::move(owned));
}

// Any index past the end clamps to the last place, so a huge one serves.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first child matching each part and never backtracks: with two children named "A",
// "A/B" searches only the first.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name == part) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves the starting object, which counts as not found.
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name : name;
}

namespace {

// Depth-first, parent before children; an inactive object hides its whole subtree.
GameObject* FindActiveByName(GameObject* o, std::string_view name) {
  if (!o->activeSelf()) return nullptr;
  if (o->name == name) return o;
  for (GameObject* c : o->children())
    if (auto* f = FindActiveByName(c, name)) return f;
  return nullptr;
}

void CollectTagged(GameObject* o, std::string_view tag, std::vector<GameObject*>& out) {
  if (!o->activeSelf() || o->destroyed()) return;
  if (o->tag == tag) out.push_back(o);
  for (GameObject* c : o->children()) CollectTagged(c, tag, out);
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  auto roots = Engine::Get().roots();
  if (name.find('/') != std::string_view::npos) {
    std::string_view rootName = name.substr(0, name.find('/'));
    for (GameObject* r : roots)
      if (r->name == rootName && r->activeSelf()) {
        GameObject* f = r->FindChild(name.substr(name.find('/') + 1));
        // FindChild also returns inactive objects, hence this check. If it fails, the next root of
        // the same name is tried.
        if (f && f->activeInHierarchy()) return f;
      }
    return nullptr;
  }
  for (GameObject* r : roots)
    if (auto* f = FindActiveByName(r, name)) return f;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : Engine::Get().roots()) CollectTagged(r, tag, out);
  return out;
}

// --- GameObject: transform -------------------------------------------------------------------

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

// Recurses to the root, scaling each local offset by the parent's accumulated scale. Rotation
// plays no part.
Vec3 GameObject::position() const {
  if (!parent_) return localPosition;
  Vec3 ps = parent_->lossyScale();
  Vec3 pp = parent_->position();
  return {pp.x + localPosition.x * ps.x, pp.y + localPosition.y * ps.y, pp.z + localPosition.z * ps.z};
}

// Inverts position(): with the parent at x 4 and scale 2, world x 10 gives local x 3. On an axis
// where the parent's scale is 0, the plain offset is stored.
void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec3 ps = parent_->lossyScale();
  Vec3 pp = parent_->position();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  localPosition = {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}

// The position is the centre, so half the scaled size is subtracted to reach the lower-left
// corner: x 100, width 40 and scale 2 give a rectangle from 60 to 140.
Rect GameObject::WorldRect() const {
  Vec3 p = position();
  Vec3 s = lossyScale();
  float w = sizeDelta.x * s.x, h = sizeDelta.y * s.y;
  return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
