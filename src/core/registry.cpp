/*
 * Keeps one weak pointer per type key, so a destroyed object reads as null without having to
 * unregister.
 */
#include "core/registry.h"

#include <unordered_map>

namespace jiaye {
namespace {

std::unordered_map<std::type_index, Weak<BaseInter>> gameDic;

}  // namespace

void ObjectManage::Destroy() { gameDic.clear(); }

void ObjectManage::ClearNullObject() {
  std::erase_if(gameDic, [](const auto& entry) { return !entry.second; });
}

// Storing null leaves an entry that reads as absent until ClearNullObject erases it.
void ObjectManage::Store(std::type_index type, BaseInter* object) { gameDic[type] = object; }

BaseInter* ObjectManage::Lookup(std::type_index type) {
  const auto found = gameDic.find(type);
  return found == gameDic.end() ? nullptr : found->second.Get();
}

}  // namespace jiaye
