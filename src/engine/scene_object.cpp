/*
 * Builds and keeps the tree of named objects on the screen, each of which owns its Visual, its
 * components and its children. A constructor turns the named children of its visual into further
 * objects, so creating one template yields a whole subtree. Flags, names and sibling order change
 * here at once, while SceneTree is told to carry switches, reorderings and destruction out later.
 * Until then a doomed object may still sit in children_, which is why lookups pass over it.
 * Property access goes by name through Qt's meta-object and fails loudly on a mistake.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include <QMetaProperty>

#include "core/faults.h"
#include "engine/qt/scene_tree.h"
#include "engine/qt/templates.h"
#include "engine/qt/visual.h"

namespace jiaye {
namespace {

// std::visit picks the overload by the type held in the Value. Text and colours need a Qt type of
// their own, while bool, int and double fall through to the last one.
struct ToVariant {
  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(Color color) const { return QColor(color.r, color.g, color.b, color.a); }
  QVariant operator()(auto number) const { return number; }
};

QMetaProperty PropertyOf(const SceneObject& object, const char* name) {
  const QMetaObject* type = object.GetVisual().item->metaObject();
  const int index = type->indexOfProperty(name);
  // The index is -1 for an unknown name. Failing here names the object and the property, so a
  // misspelt name does not pass unnoticed.
  if (index < 0) Fail("{} has no property \"{}\"", object.Describe(), name);
  return type->property(index);
}

// Columns and rows otherwise place their items only when the window is next drawn.
void PolishVisibleItems(QQuickItem& item) {
  // Children are polished before the item itself, so an outer column places inner ones that
  // already have their final size. Hidden branches are skipped.
  for (QQuickItem* child : item.childItems()) {
    if (child->isVisible()) PolishVisibleItems(*child);
  }
  item.ensurePolished();
}

}  // namespace

// The shown state is settled without calling any hook, as there are no components yet. An object
// that starts active under a hidden parent begins with isActive_ true and isShown_ false.
SceneObject::SceneObject(SceneObject* parent, std::unique_ptr<Visual> visual)
    : parent_(parent),
      visual_(std::move(visual)),
      name_(visual_->item->objectName().toStdString()),
      isActive_(visual_->startsActive),
      isShown_(isActive_ && (!parent || parent->isShown_)) {
  // Each adopted child runs this same constructor, which takes over the next level down.
  for (auto& child : std::exchange(visual_->namedChildren, {})) Adopt(std::move(child));
}

// Children go first, while the components that hold them and the models behind those are still whole.
SceneObject::~SceneObject() {
  Expire();
  for (const auto& component : components_) component->Expire();
  while (!children_.empty()) {
    // The child leaves the list before it dies at the end of this pass, so code run by its
    // destructor does not meet it among children_.
    const std::unique_ptr<SceneObject> child = std::move(children_.back());
    children_.pop_back();
  }
  while (!components_.empty()) components_.pop_back();
}

// The result is a separate list, so a caller may add, reorder or destroy children while walking
// it.
std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  for (const auto& child : children_) {
    if (!child->isDoomed_) children.push_back(child.get());
  }
  return children;
}

SceneObject& SceneObject::Find(std::string_view path) const {
  if (SceneObject* found = TryFind(path)) return *found;
  Fail("{} has no child \"{}\"", Describe(), path);
}

SceneObject* SceneObject::TryFind(std::string_view path) const {
  // For "BG/icon" the child "BG" is sought here and "icon" is left to that child. Without a slash
  // the whole path is one name. The first living child with a matching name decides: a later
  // sibling of the same name is not tried, even if the rest of the path fails.
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->isDoomed_ || child->name_ != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->TryFind(path.substr(slash + 1));
  }
  return nullptr;
}

void SceneObject::SetActive(bool isActive) {
  if (isActive == isActive_) return;
  isActive_ = isActive;
  // Only the picture waits. IsShown and the hooks follow at once, so code after this call already
  // sees the new state.
  SceneTree::SwitchLater(*this);
  UpdateShown();
}

// The hooks may add components and children, or switch objects, hence the indices.
void SceneObject::UpdateShown() {
  const bool isShown = isActive_ && (!parent_ || parent_->isShown_);
  // If this object's shown state stays the same, so does that of everything below it. Switching on
  // an object under a hidden parent therefore ends here and calls no hooks.
  if (isShown == isShown_) return;
  // Must be set before the loops, because the children read it to work out their own state.
  isShown_ = isShown;
  for (size_t i = 0; i < components_.size(); ++i) isShown ? components_[i]->OnEnable() : components_[i]->OnDisable();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateShown();
}

// Needs a parent. Doomed siblings count too, so the index can differ from the place in what
// Children() returns.
int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
  if (from == to) return;
  // With siblings A B C D, moving A to index 2 gives B C A D, and moving D to index 1 gives A D B
  // C. The others keep their order.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  SceneTree::ReorderLater(*parent_);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

SceneObject& SceneObject::Adopt(std::unique_ptr<Visual> visual) {
  return *children_.emplace_back(std::make_unique<SceneObject>(this, std::move(visual)));
}

SceneObject& SceneObject::Instantiate(std::string_view templatePath) {
  Templates& templates = Templates::Instance();
  SceneObject& child = Adopt(templates.Create(templates.Load(templatePath), *visual_->item));
  child.visual_->templatePath = templatePath;
  // Replaces the name that the constructor took from the item: "popups/HintPanel" becomes
  // "HintPanel". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  child.name_ = templatePath.substr(templatePath.rfind('/') + 1);
  return child;
}

SceneObject& SceneObject::AddEmpty(std::string name) {
  SceneObject& child = Instantiate("controls/Group");
  child.name_ = std::move(name);
  return child;
}

SceneObject& SceneObject::Clone() {
  // The object must declare a property "row" that holds a component, or one of the two failures
  // follows.
  auto* row = PropertyOf(*this, "row").read(visual_->item).value<QQmlComponent*>();
  if (!row) Fail("{} holds no row", Describe());
  SceneObject& copy = parent_->Adopt(Templates::Instance().Create(*row, *visual_->item->parentItem()));
  copy.name_ = name_;
  return copy;
}

void SceneObject::Destroy() { SceneTree::DestroyLater(*this); }

bool SceneObject::AcceptsInput() const {
  // isShown_ already accounts for the parents, but isInteractable_ does not, so the question goes
  // up to the root. One ancestor that refuses input silences its whole subtree.
  return isShown_ && isInteractable_ && !isDoomed_ && (!parent_ || parent_->AcceptsInput());
}

Vec2 SceneObject::Offset() const { return visual_->offset ? visual_->offset->Offset() : Vec2(); }

void SceneObject::SetOffset(Vec2 offset) {
  // The transform is made on the first shift. Until then Offset() gives a zero vector.
  if (!visual_->offset) {
    visual_->offset = new OffsetTransform(visual_->item);  // The item owns it.
    visual_->offset->appendToItem(visual_->item);
  }
  visual_->offset->SetOffset(offset);
}

float SceneObject::Scale() const { return static_cast<float>(visual_->item->scale()); }
void SceneObject::SetScale(float scale) { visual_->item->setScale(scale); }
float SceneObject::Opacity() const { return static_cast<float>(visual_->item->opacity()); }
void SceneObject::SetOpacity(float opacity) { visual_->item->setOpacity(opacity); }

Vec2 SceneObject::Size() const {
  return {static_cast<float>(visual_->item->width()), static_cast<float>(visual_->item->height())};
}

Rect SceneObject::CanvasRect() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  // Starts from the root, since a pending layout anywhere above or beside this object can still
  // move it.
  PolishVisibleItems(*root->visual_->item);
  const QRectF rect = visual_->item->mapRectToItem(root->visual_->item, visual_->item->boundingRect());
  return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
          static_cast<float>(rect.height())};
}

void SceneObject::Set(const char* property, const Value& value) {
  if (!PropertyOf(*this, property).write(visual_->item, std::visit(ToVariant(), value))) {
    Fail("the property \"{}\" of {} does not take this value", property, Describe());
  }
}

double SceneObject::GetNumber(const char* property) const {
  return PropertyOf(*this, property).read(visual_->item).toDouble();
}

Color SceneObject::GetColor(const char* property) const {
  const QColor color = PropertyOf(*this, property).read(visual_->item).value<QColor>();
  return {.r = static_cast<uint8_t>(color.red()),
          .g = static_cast<uint8_t>(color.green()),
          .b = static_cast<uint8_t>(color.blue()),
          .a = static_cast<uint8_t>(color.alpha())};
}

// Climbs to the nearest object made from a template. In "popups/HintPanel", the child Hand of BG
// reads "template popups/HintPanel: BG/Hand".
std::string SceneObject::Describe() const {
  if (!visual_->templatePath.empty()) return "template " + visual_->templatePath;
  if (!parent_) return "the canvas";
  return parent_->Describe() + (parent_->visual_->templatePath.empty() ? "/" : ": ") + name_;
}

}  // namespace jiaye
