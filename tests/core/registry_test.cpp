/*
 * Checks that the registry holds one object per type, replaces it with a later one and lets go of
 * it when it ends.
 */
#include "core/registry.h"

#include <gtest/gtest.h>

namespace jiaye {
namespace {

struct Page : BaseInter {
  // Called during registration, by which time the object must already be findable.
  void OnAddGM() override { foundItself = ObjectManage::GetObject<Page>() == this; }
  bool foundItself = false;
};

struct HomePage : Page {};

TEST(Registry, HoldsTheLatestObjectUnderTheTypeThatItWasGivenAs) {
  auto first = std::make_unique<Page>();
  HomePage second;
  ObjectManage::AddSceneObject(*first);
  ObjectManage::AddSceneObject<Page>(second);
  // The end of the replaced object must not take away the entry that the second one now holds.
  first.reset();
  ObjectManage::ClearNullObject();
  EXPECT_EQ(ObjectManage::GetObject<Page>(), &second);
  EXPECT_TRUE(second.foundItself);
  // Lookup goes by the type named at registration, not by the object's own.
  EXPECT_EQ(ObjectManage::GetObject<HomePage>(), nullptr);
}

TEST(Registry, AnEntryEndsWithItsObjectItsRemovalOrTheRegistry) {
  std::optional<Page> page;
  const Action endings[] = {[&] { page.reset(); }, [&] { page->Expire(); }, ObjectManage::DelectObject<Page>,
                            ObjectManage::Destroy};
  for (const Action& end : endings) {
    // emplace destroys any previous page and builds a fresh one, so each ending starts from a
    // live, registered object.
    ObjectManage::AddSceneObject(page.emplace());
    end();
    EXPECT_EQ(ObjectManage::GetObject<Page>(), nullptr);
    EXPECT_THROW(ObjectManage::Require<Page>(), std::runtime_error);
  }
}

}  // namespace
}  // namespace jiaye
