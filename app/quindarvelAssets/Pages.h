#pragma once
// Not loaded by the running app; the makers of the front end's pages; each builds a fresh page for one showing.
#include <memory>

namespace quindarvelAssets {

class Page;
class Quindarvel;

namespace firstPageAssets { std::shared_ptr<Page> firstPage(Quindarvel& router); }
namespace signInAssets { std::shared_ptr<Page> signIn(Quindarvel& router); }
namespace signUpAssets { std::shared_ptr<Page> signUp(Quindarvel& router); }
namespace addChildAssets { std::shared_ptr<Page> addChild(Quindarvel& router); }
namespace accountAssets { std::shared_ptr<Page> account(Quindarvel& router); }
namespace reccomendedAssets { std::shared_ptr<Page> reccomended(Quindarvel& router); }
namespace statsAssets { std::shared_ptr<Page> stats(Quindarvel& router); }

}  // namespace quindarvelAssets
