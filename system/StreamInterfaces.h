// The identities of the stream interfaces. They have no operations and no class implements
// them; they are declared so that code can name them.
#pragma once

#include "runtime/IObject.h"

class Stream : public virtual IObject {
    PACELOT_INTERFACE(Stream, IObject, "50BBA65C-2DB1-4962-B42F-8B0951EC96E6")
};

class FileStream : public virtual Stream {
    PACELOT_INTERFACE(FileStream, Stream, "78CAE8E8-3340-46AE-9E50-92A7EFE9AC4F")
};

class TextReader : public virtual IObjectEx {
    PACELOT_INTERFACE(TextReader, IObjectEx, "320FBD37-78BC-4945-99A5-9DFA021DA8B3")
};

class TextWriter : public virtual IObjectEx {
    PACELOT_INTERFACE(TextWriter, IObjectEx, "F7CCA27F-A5C3-41AF-855B-6484B1E3E168")
};

class StreamReader : public virtual TextReader {
    PACELOT_INTERFACE(StreamReader, TextReader, "5B48BDE5-6043-4C07-8757-B5DC94F616EB")
};

class StreamWriter : public virtual TextWriter {
    PACELOT_INTERFACE(StreamWriter, TextWriter, "EE8837EA-B8CC-40DA-A565-0C8A86200F9F")
};
