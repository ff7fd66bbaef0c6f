#pragma once
// `dralen validate`: checks every authored template and asset and reports each error.

#include <string>

namespace app {

// Prints one line per problem; returns 0 when there is none, 1 otherwise.
int Validate(const std::string& assetDir);

}  // namespace app
