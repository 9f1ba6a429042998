#include "ui/main/ccamerasapp.h"

// Lumaro takes no arguments: the catalogue is data.txt in the working directory.
int main(int argc, char** argv)
{
    CCamerasApp app(argc, argv);
    return app.InitInstance();
}
