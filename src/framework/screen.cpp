/*
 * Expires a destroyed screen before the registry is swept, and sets a label's text together with
 * its colour.
 */
#include "framework/screen.h"

namespace jiaye {

BaseGmManage::~BaseGmManage() {
  Expire();
  ObjectManage::ClearNullObject();
}

void BaseGmManage::SetText(std::string_view path, std::string_view text, Color color) const {
  const Label label = Child(path);
  label.SetText(text);
  label.SetColor(color);
}

}  // namespace jiaye
