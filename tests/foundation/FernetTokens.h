// Tokens made by Debian's python3-cryptography 38 with Fernet(Key).encrypt_at_time(text, MadeAt).
#pragma once

namespace FernetTokens {

// URL-safe base64 of 32 bytes: 43 characters and one for padding. The tokens below open with this
// key alone.
constexpr const char* Key = "4OHi4-Tl5ufo6err7O3u7_Dx8vP09fb3-Pn6-_z9_v8=";
// Seconds since the epoch, stored in the samples' tokens, so a change here would require new
// tokens.
constexpr int MadeAt = 1'000'000'000;

struct Sample {
    const char* text;
    const char* token;
};

// Padding adds at least one byte, so even an empty text has a cipher block of 16 bytes. FernetTest
// changes this token at fixed positions, which a longer text would shift.
constexpr Sample Empty{
    "", "gAAAAAA7msoAlOvphuLKO5oFfmmJ1YciHERidHypQwmfQijoF7jYDeKST9xoTuND4PAmO5O1QIa4dpMKgXlrGMe80a4UW6eyMQ=="};
// The text fills its block, so the padding takes up a second one.
constexpr Sample OneBlock{"exactly 16 bytes",
                          "gAAAAAA7msoABWcu9coN2hHytoWKaeTPxADdGJmmZJkP5bOK7D0uGnMHiZsIT8hb7PlKDhSyJVkwcIsYOsoy4R6ZAPIe"
                          "mkXTi-Zhm3u-cfpXEQn_Ze7NRUI="};
// Cyrillic and Korean letters take two and three bytes in UTF-8, so lengths in bytes and
// characters differ.
constexpr Sample NonAscii{"Шпион, 스파이 and a text longer than two blocks",
                          "gAAAAAA7msoAgEvXd1Ny51dUTzdrxU_dijSeH_3NT9Fsq17SFAk214NrvSlJNZ_kua_Fp1hxSjFzM5ML4KXOaASIDDnX"
                          "Oz6iV2g8QTR8g516u5j-YSc7vsLy3qpjsnG-Amdli3Yo_xTn0RjOIPqzOXe_qTetipbGgw=="};
// Has the envelope that StartupFixture::ConfigFile writes, a list with one row of data.
constexpr Sample Config{R"([{"data":{"contentUrl":"https://127.0.0.1/","latestContentVersion":7}}])",
                        "gAAAAAA7msoAe2wLGIVNFKrkrkkFVjMv04u39gzYSLwHcsGvU4E__2jB6SjFIYYH3wyQogTxXgLIHzB7Iwlbc0tHSurxMi"
                        "yDGiECtED4aUf4bihWKQEd94wZpZjiiF1uhVpjBkScAkVmRXS1ecZmsoFDDtwDIWzAyCqmR0jj3jv4IscyRxB9VQY="};
constexpr Sample Table{
    R"({"hello":"Hi"})",
    "gAAAAAA7msoAMGX41STlcbG-iUm9SKL_IXoQ5-cx_-51v8vTZTJOLlzoEt99kDFzzTg3UQxdYV590fpf4PY0qIO7CKb9tYyO2w=="};

// Cut short and signed anew: no cipher text, 7 bytes of it, and a block that lacks its padding.
constexpr const char* Malformed[] = {
    "gAAAAAA7msoANyZH5bf7Jfz7zqT3Rx58PcF4fBqvAIh_dH7j0lYFPniFZSXorUOmXrGTGMywPVoy",
    "gAAAAAA7msoANyZH5bf7Jfz7zqT3Rx58PVmB49atnUBnKFagsqNiQJQV9_No47x1oo8sX46aSaE6VuH38g_O2Q==",
    "gAAAAAA7msoANyZH5bf7Jfz7zqT3Rx58PVmB49atnUDYWmSWoZ8oIMT9XTyOOiO9PDNNxdfvp7xh6SENCBIxUk0kfp-uRDfFNA==",
};

} // namespace FernetTokens
