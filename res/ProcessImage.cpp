// Embeds the English resource library built from pacelot.rc in the program and registers it,
// before main runs, as the executable's own module.
#include "platform/module/ModuleRegistration.h"

#ifdef PACELOT_RESOURCE_IMAGE

// The image is 16-byte aligned: resources are read in place as 16-bit units.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".hidden pacelotResourceImage\n"
    ".hidden pacelotResourceImageEnd\n"
    "pacelotResourceImage:\n"
    ".incbin \"" PACELOT_RESOURCE_IMAGE "\"\n"
    "pacelotResourceImageEnd:\n"
    ".popsection\n");

extern "C" const unsigned char pacelotResourceImage[] __attribute__((visibility("hidden")));
extern "C" const unsigned char pacelotResourceImageEnd[] __attribute__((visibility("hidden")));

namespace {

const bool registered = platform::module::RegisterProcessImage(
    pacelotResourceImage, static_cast<std::size_t>(pacelotResourceImageEnd - pacelotResourceImage));

} // namespace

#endif
