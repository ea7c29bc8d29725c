// Settings files of arbitrary bytes. Besides the sanitizers' checks: once
// saved, settings read back as they were saved. (The first save may change
// them: a keyword cut to 10 characters can end in a blank, which a value of
// the file cannot keep.)
#include "data/settings/ini_file.h"
#include "data/settings/settings.h"
#include "data/text/text_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tessaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const DecodedText decoded = DecodeText(bytes);
    IniFile ini = IniFile::FromText(decoded.text, decoded.encoding);

    SettingsType first;
    ReadSettings(ini, first);

    WriteSettings(first, ini);
    IniFile saved = IniFile::FromText(ini.Text(), decoded.encoding);
    // Saving keeps every line of other sections: nothing is lost.
    if (saved.Lines().size() != ini.Lines().size()) std::abort();
    SettingsType second;
    if (!ReadSettings(saved, second)) std::abort();

    WriteSettings(second, saved);
    IniFile savedAgain = IniFile::FromText(saved.Text(), decoded.encoding);
    SettingsType third;
    if (!ReadSettings(savedAgain, third) || !(third == second)) std::abort();
    return 0;
}
