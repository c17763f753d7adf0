#include "services/issue_file_place.h"

#include <utility>

namespace qv {
namespace {

IssueFilePlace& Place() {
  static IssueFilePlace place;
  return place;
}

}  // namespace

void UseIssueFilePlace(IssueFilePlace place) { Place() = std::move(place); }

const IssueFilePlace& CurrentIssueFilePlace() { return Place(); }

}  // namespace qv
