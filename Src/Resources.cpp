#include "Resources.h"

#include "Conf.h"

// One resource list per kind of picture (resources/<Kind>.qrc), drawn by
// tools/ImageGen.
void InitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(Window);
    Q_INIT_RESOURCE(DeviceChart);
    Q_INIT_RESOURCE(StatusLine);
    Q_INIT_RESOURCE(Dialogs);
    Q_INIT_RESOURCE(Flags);
#if PRODUCT_PELLIX
    Q_INIT_RESOURCE(Pellix); // the factory correction grid
#endif
}

QFont ApplicationFont()
{
    QFont font(QString::fromLatin1(CFG::FontFamily));
    font.setPixelSize(20);
    return font;
}
