#pragma once

namespace wh {

class Level;

// Registers the small forms behind the sign-in and the account: "forgot", "resetpassword",
// "passwordchange" and "birthdaychange". They store and send nothing.
void RegisterFormDialogs(Level& level);

}  // namespace wh
