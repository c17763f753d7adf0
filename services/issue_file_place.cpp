#include "services/issue_file_place.h"

#include <utility>

#include "services/services_state.h"

namespace qv {
namespace {

IssueFilePlace& Place() {
  static IssueFilePlace place;
  return place;
}

}  // namespace

void UseIssueFilePlace(IssueFilePlace place) {
  ForgetTextFile();  // a file open now may be one of the place's held files
  Place() = std::move(place);
}

const IssueFilePlace& CurrentIssueFilePlace() { return Place(); }

}  // namespace qv
