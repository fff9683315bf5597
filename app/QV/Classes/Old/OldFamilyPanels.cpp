// The older panels that take input or list the children, by panel number and name.
#include "QV/Classes/AddAChild-old.h"
#include "QV/Classes/Login.h"
#include "QV/Classes/Old/OldPanelTable.h"
#include "QV/Classes/Profile-old.h"
#include "QV/Classes/SignUp-old.h"
#include "QV/Classes/sceneloginoverlay.h"

namespace QV::Classes::Old {

namespace {
template <class P>
std::unique_ptr<OldPanel> make(App& app) {
    return std::make_unique<P>(app);
}
}  // namespace

const std::vector<OldPanelRow>& oldFamilyPanels() {
    static const std::vector<OldPanelRow> rows = {
        {1, "signUp", make<QVSignUp>},
        {2, "login", make<QVLogin>},
        {12, "profile", make<QVProfile>},
        // Asked for by name only: 10 is the settings panel's number too.
        {0, "addAChild", make<QVAddAChild>},
        {0, "loginPictures", make<sceneloginoverlay::QVSignUp>},
    };
    return rows;
}

}  // namespace QV::Classes::Old
