#include "engine/qt/templates.h"

#include <QDir>
#include <QQmlContext>

#include "core/faults.h"

namespace jiaye {
namespace {

Templates* instance = nullptr;

// Gathers the named items below `item`, which has to be visible. Qt only tells whether an item is visible together
// with all its parents, so each hidden one is switched on while its children are read.
void CollectNamed(QQuickItem& item, Visual& owner) {
  for (QQuickItem* child : item.childItems()) {
    const bool isVisible = child->isVisible();
    Visual* holder = &owner;
    if (!child->objectName().isEmpty()) {
      holder = owner.namedChildren.emplace_back(std::make_unique<Visual>(*child)).get();
      holder->startsActive = isVisible;
    }
    if (child->childItems().isEmpty()) continue;
    child->setVisible(true);
    CollectNamed(*child, *holder);
    child->setVisible(isVisible);
  }
}

}  // namespace

Templates& Templates::Instance() { return *instance; }

Templates::Templates(QString folder) : folder_(std::move(folder)) {
  instance = this;
  qml_.setOutputWarningsToStandardError(false);
  QObject::connect(&qml_, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) ReportFault("template", warning.toString().toStdString());
  });
}

Templates::~Templates() { instance = nullptr; }

QQmlComponent& Templates::Load(std::string_view path) {
  auto found = components_.find(path);
  if (found == components_.end()) {
    const QUrl file = QUrl::fromLocalFile(QDir(folder_).filePath(ToQt(path) + ".qml"));
    found = components_.emplace(path, std::make_unique<QQmlComponent>(&qml_, file)).first;
  }
  QQmlComponent& component = *found->second;
  if (!component.isReady()) Fail("template {}: {}", path, component.errorString().simplified().toStdString());
  return component;
}

bool Templates::PreloadNext() {
  for (const QString group : {"screens", "popups"}) {
    for (const QString& file : QDir(folder_ + '/' + group).entryList({"*.qml"})) {
      const std::string path = (group + '/' + file.chopped(4)).toStdString();
      if (components_.contains(path)) continue;
      Load(path);
      return true;
    }
  }
  return false;
}

std::unique_ptr<Visual> Templates::Create(QQmlComponent& component, QQuickItem& parent) {
  QQmlContext* context = component.creationContext();
  auto* item = qobject_cast<QQuickItem*>(component.beginCreate(context ? context : qml_.rootContext()));
  if (!item) Fail("{} does not make an item", component.url().toString().toStdString());
  auto visual = std::make_unique<Visual>(*item);
  visual->ownsItem = true;
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);

  // The item is put together on a stand-in for its parent, because the real one may be hidden.
  workbench_.setSize(parent.size());
  item->setParentItem(&workbench_);
  component.completeCreate();
  item->setVisible(true);
  CollectNamed(*item, *visual);
  item->setParentItem(&parent);
  return visual;
}

}  // namespace jiaye
