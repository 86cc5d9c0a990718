#pragma once

#include <array>
#include <ostream>
#include <string>

namespace jiaye {

// A page with a storeroom of its own: its tab on the home screen, and the button on it that opens the storeroom.
struct StoreroomHost {
  std::string page;
  std::string tab;
  std::string door;
};

inline void PrintTo(const StoreroomHost& host, std::ostream* out) { *out << host.page; }

inline const std::array<StoreroomHost, 3> kStoreroomHosts = {{
    {"InvestPanel", "btnInvest", "Buttons/Scroll View/Viewport/Content/BtnStoreroom"},
    {"CollectionPanel", "btnStoreroom", "Buttons/Scroll View/Viewport/Content/BtnStoreroom"},
    {"HospitalPanel", "btnHospital", "btns/btnUseItem"},
}};

}  // namespace jiaye
