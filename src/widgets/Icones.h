/*
 * Gives the numbered pictures and cursors names, so that callers need not know the numbers. Each
 * function is a plain forward to Pictures::picture() or Pictures::cursor() and keeps nothing of
 * its own: the load on first use, the white made see-through and the fallback for a missing
 * picture are done there. The reference returned points into storage that Pictures::release()
 * empties, so it must not be used after that call.
 */
#pragma once

#include "widgets/Pictures.h"

// The named accessors of the pictures and cursors. A name carrying a number
// fetches the picture of the number given here: pict3163 is picture 202.
// Picture 168, the About window's logo, has no name: Pictures::picture(168).

inline const QPixmap& IconeMessage()
{
    // Number 169 is in the opaque list of Pictures, so its white stays white; the same goes for
    // 170, 174, 182 and 231 below.
    return Pictures::picture(169);
}
inline const QPixmap& IconeAttention()
{
    return Pictures::picture(170);
}
inline const QPixmap& TailepastVert()
{
    // 171 is not in the opaque list: its white pixels are masked out when it is loaded.
    return Pictures::picture(171);
}
inline const QPixmap& TailleLPast()
{
    return Pictures::picture(172);
}
inline const QPixmap& TailleTrouPast()
{
    return Pictures::picture(173);
}
inline const QPixmap& IconeStop()
{
    return Pictures::picture(174);
}
inline const QPixmap& Tepaisseur()
{
    // The numbers jump from 174 to 177, because 175 and 176 belong to no picture.
    return Pictures::picture(177);
}
inline const QPixmap& TLargeur()
{
    return Pictures::picture(178);
}
inline const QPixmap& THauteur()
{
    return Pictures::picture(179);
}
inline const QPixmap& crayonimage()
{
    return Pictures::picture(180);
}
inline const QPixmap& chercherimage()
{
    return Pictures::picture(181);
}
inline const QPixmap& aboutV4()
{
    return Pictures::picture(182);
}
// The number cannot be computed from the name: 3128 stands for 183, a difference of 2945, while
// 3135 stands for 186, a difference of 2949.
inline const QPixmap& pict3128()
{
    return Pictures::picture(183);
}
inline const QPixmap& pict3135()
{
    // 184 and 185 are left out of the picture numbers, hence the step from 183 to 186.
    return Pictures::picture(186);
}
inline const QPixmap& pict3136()
{
    return Pictures::picture(187);
}
inline const QPixmap& pict3137()
{
    return Pictures::picture(188);
}
inline const QPixmap& pict3138()
{
    return Pictures::picture(189);
}
inline const QPixmap& pict3139()
{
    return Pictures::picture(190);
}
inline const QPixmap& pict3140()
{
    return Pictures::picture(191);
}
inline const QPixmap& pict3141()
{
    return Pictures::picture(192);
}
inline const QPixmap& pict3142()
{
    return Pictures::picture(193);
}
inline const QPixmap& pict3150()
{
    return Pictures::picture(194);
}
inline const QPixmap& pict3151()
{
    return Pictures::picture(195);
}
inline const QPixmap& pict3152()
{
    return Pictures::picture(196);
}
inline const QPixmap& pict3153()
{
    return Pictures::picture(197);
}
inline const QPixmap& pict3154()
{
    return Pictures::picture(198);
}
inline const QPixmap& pict3160()
{
    return Pictures::picture(199);
}
inline const QPixmap& pict3161()
{
    return Pictures::picture(200);
}
// The name skips 3162 as the number skips 201, so the difference stays 2961 on both sides of the
// gap.
inline const QPixmap& pict3163()
{
    return Pictures::picture(202);
}
inline const QPixmap& pict3164()
{
    return Pictures::picture(203);
}
inline const QPixmap& pict3165()
{
    return Pictures::picture(204);
}
inline const QPixmap& pict3167()
{
    return Pictures::picture(206);
}
inline const QPixmap& pict3168()
{
    return Pictures::picture(207);
}
inline const QPixmap& pict3169()
{
    return Pictures::picture(208);
}
inline const QPixmap& pict3170()
{
    return Pictures::picture(209);
}
inline const QPixmap& pict3171()
{
    return Pictures::picture(210);
}
inline const QPixmap& pict3173()
{
    return Pictures::picture(212);
}
inline const QPixmap& pict3174()
{
    return Pictures::picture(213);
}
inline const QPixmap& pict3175()
{
    return Pictures::picture(214);
}
inline const QPixmap& pict3176()
{
    return Pictures::picture(215);
}
inline const QPixmap& pict3177()
{
    return Pictures::picture(216);
}
inline const QPixmap& pict3178()
{
    return Pictures::picture(217);
}
inline const QPixmap& pict3179()
{
    return Pictures::picture(218);
}
inline const QPixmap& pict3180()
{
    return Pictures::picture(219);
}
inline const QPixmap& pict3181()
{
    return Pictures::picture(220);
}
inline const QPixmap& pict3182()
{
    return Pictures::picture(221);
}
inline const QPixmap& pict3183()
{
    return Pictures::picture(222);
}
inline const QPixmap& pict3184()
{
    return Pictures::picture(223);
}
inline const QPixmap& pict3185()
{
    return Pictures::picture(224);
}
inline const QPixmap& pict3186()
{
    return Pictures::picture(225);
}
inline const QPixmap& pict3187()
{
    return Pictures::picture(226);
}
inline const QPixmap& pict3188()
{
    return Pictures::picture(227);
}
// Placed by its number, not by its name: 228 falls between pict3188 (227) and pict3189 (229).
inline const QPixmap& pict3134()
{
    return Pictures::picture(228);
}
// From here the difference between name and number is 2960, no longer 2961, since 228 went to
// pict3134.
inline const QPixmap& pict3189()
{
    return Pictures::picture(229);
}
inline const QPixmap& pict3190()
{
    return Pictures::picture(230);
}
inline const QPixmap& pict3191()
{
    return Pictures::picture(231);
}
inline const QPixmap& piedcoulisse()
{
    return Pictures::picture(232);
}
inline const QPixmap& bouton_SCH()
{
    return Pictures::picture(233);
}
inline const QPixmap& bouton_PCB()
{
    return Pictures::picture(234);
}

// Cursors have their own numbers: 168 here loads cursor_168.png, while Pictures::picture(168)
// loads picture_168.png.
inline const QCursor& CurseurMain()
{
    return Pictures::cursor(168);
}
inline const QCursor& CurseurMenu()
{
    return Pictures::cursor(169);
}
inline const QCursor& CurseurNormal()
{
    return Pictures::cursor(170);
}
inline const QCursor& CurseurPlus()
{
    return Pictures::cursor(171);
}
inline const QCursor& CurseurConstruire()
{
    return Pictures::cursor(172);
}
inline const QCursor& CurseurBlancPlus()
{
    return Pictures::cursor(173);
}
inline const QCursor& CurseurCible()
{
    return Pictures::cursor(174);
}
inline const QCursor& CurseurPipette()
{
    // 175 is a valid cursor although no picture has that number. Its hot spot is (1, 30), near the
    // bottom left of the 32 x 32 shape.
    return Pictures::cursor(175);
}
inline const QCursor& CurseurRegle()
{
    return Pictures::cursor(176);
}
