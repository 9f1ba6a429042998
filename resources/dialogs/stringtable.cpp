#include "resources/dialogs/stringtable.h"

const char* StringTable::get(int id)
{
    switch (id) {
    case 101:
        return "&Info";
    }
    return "";
}
