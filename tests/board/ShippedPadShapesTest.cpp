/*
 * Loads the pad shape files shipped with the program, one after another, and checks that each
 * becomes a filled polygon on layer 2 that covers the pad's centre and fits the default pad size
 * set by BoardTestState.
 */
#include "BoardTestState.h"

#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "core/Variables.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

namespace {

const QString padsFolder = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/Pads");

TEST(ShippedPadShapes, EachLoadsAndFitsTheDefaultPad)
{
    BoardTestState state;
    Class_Document doc;
    QStringList shapes;
    for (const QString& name : Files::listFolder(padsFolder)) {
        if (name.endsWith(QStringLiteral(".OND"), Qt::CaseInsensitive))
            shapes << name;
    }
    // Without this minimum, an empty or missing folder would leave the loop with nothing to check
    // and the test would pass.
    EXPECT_GE(shapes.size(), 3);
    for (const QString& name : shapes) {
        SCOPED_TRACE(name.toStdString());
        auto pad = ZeRoutagePastilleEtendue::fromFile(padsFolder + u'/' + name, &doc);
        ASSERT_NE(pad, nullptr);
        auto* shape = dynamic_cast<ZeRoutagePolygone*>(pad->SousObjet.get());
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->Plein);
        EXPECT_EQ(shape->Couche_R, 2);
        // Centred on the pad and sized to it, to rounding.
        const int32_t halfWidth = Variables::PastilleLargeur / 2;
        const int32_t halfHeight = Variables::PastilleHauteur / 2;
        // The pad settings are 2000 by 2000, so the left edge may lie from -1002 to -998.
        EXPECT_NEAR(pad->XRMin, -halfWidth, 2);
        EXPECT_NEAR(pad->XRMax, halfWidth, 2);
        EXPECT_NEAR(pad->YRMin, -halfHeight, 2);
        EXPECT_NEAR(pad->YRMax, halfHeight, 2);
        EXPECT_TRUE(shape->PointDedans(0, 0));
    }
    EXPECT_EQ(state.reported(), "");
}

} // namespace
