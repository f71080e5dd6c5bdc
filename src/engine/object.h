// Scene objects and their components: hierarchy, transform, UI rect, lifecycle, weak references.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Component;

// Set to false when the object it belongs to has really been destroyed (end of frame).
using Lifetime = std::shared_ptr<bool>;

// Weak handle to a scene object or a component: reports nullptr once the target is destroyed.
// Anything that may outlive its target (a request, a tween, a status icon) holds one of these.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target);  // defined below, once GameObject and Component are complete

  T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T* ptr_ = nullptr;
  Lifetime alive_;
};

// A builder for object templates ("prefabs"): Instantiate makes a fresh object named
// `name` + "(Clone)" and lets `build` add its components and children.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class Component {
 public:
  virtual ~Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  GameObject* gameObject() const { return owner_; }
  GameObject& go() const { return *owner_; }
  bool enabled = true;
  bool isActiveAndEnabled() const;

  // Routines run on this component and stop when it is destroyed or its object is deactivated.
  // The routine runs at once up to its first wait.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  size_t RunningCoroutines() const;

  // Delayed calls: run after `seconds` of game time, also while the object is inactive, and are
  // dropped when the component is destroyed.
  void Invoke(std::function<void()> call, float seconds);
  void CancelInvoke();
  bool IsInvoking() const;

  const Lifetime& lifetime() const { return alive_; }
  // Creation order among the engine's components (0 until attached).
  std::uint64_t serial() const { return serial_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  Lifetime alive_ = std::make_shared<bool>(true);
  bool awoken_ = false;
  bool started_ = false;
  bool hasUpdate_ = true;
  bool enabledCalled_ = false;
  bool inRoutineOwners_ = false;
  bool inFrameList_ = false;
  std::uint64_t serial_ = 0;
  RoutineRunner routines_;
};

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creation and destruction. A new object without parent becomes a root of the current scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  static GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
  // Destruction takes effect at the end of the frame; until then the object is still there.
  static void Destroy(GameObject* object);
  static void Destroy(GameObject* object, float seconds);
  static void Destroy(Component* component);
  static void DontDestroyOnLoad(GameObject* object);

  // An active object anywhere by name ("A/B/C" walks down from a root).
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  std::string name;
  std::string tag = "Untagged";

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Activation is synchronous: Awake (first time) and OnEnable run before SetActive returns.
  void SetActive(bool active);
  bool destroyed() const { return !*alive_; }
  bool destroyPending() const { return destroyPending_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  std::vector<GameObject*> children() const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A child by name or by path "A/B", inactive ones too (the transform's Find).
  GameObject* FindChild(std::string_view path) const;
  // Path from the root, names joined by "/".
  std::string Path() const;

  // Transform. Positions are in canvas units for UI objects.
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles;
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

  // UI rect: size around the object's position (pivot at the centre), and its world rectangle.
  Vec2 sizeDelta;
  Rect WorldRect() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // A type that inherits Component's empty Update never needs its per-frame call.
    raw->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  std::vector<Component*> components() const;

  const Lifetime& lifetime() const { return alive_; }

 private:
  friend class Engine;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  void Activate();    // this subtree became active in the hierarchy
  void Deactivate();  // this subtree stopped being active in the hierarchy
  std::unique_ptr<GameObject> Detach();

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool dontDestroyOnLoad_ = false;
  Lifetime alive_ = std::make_shared<bool>(true);
};

template <class T>
Ref<T>::Ref(T* target) : ptr_(target) {
  if (target) alive_ = target->lifetime();
}

}  // namespace engine
