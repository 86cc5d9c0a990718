#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/qt/visual.h"

namespace jiaye {

// Makes items from the QML templates, each of which is compiled once. A QML warning is reported as a fault.
class Templates {
 public:
  static Templates& Instance();

  explicit Templates(QString folder);
  ~Templates();

  // Throws when there is no such template or it does not compile.
  QQmlComponent& Load(std::string_view path);

  // Compiles one of the templates that have not been needed yet. False when none is left.
  bool PreloadNext();

  std::unique_ptr<Visual> Create(QQmlComponent& component, QQuickItem& parent);

 private:
  QString folder_;
  QQmlEngine qml_;
  QQuickItem workbench_;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components_;
};

}  // namespace jiaye
