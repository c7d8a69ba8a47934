#pragma once

#include <QString>

#include <cstdint>

// The page frame of one view: the size of the drawing area, where its
// coordinate origin lies and its name, in micrometres. Its text form is what
// the native file and the page-size catalogue hold.
class ClassPage {
public:
    // Reads the lines "name : ", "size H : ", "size V : ", "origin X : " and
    // "origin Y : " of the text form; other lines are ignored.
    explicit ClassPage(const QString& text);
    // An origin of -1 keeps the current one; an empty name becomes the size
    // in millimetres, such as "20x10".
    ClassPage(int32_t sizeH, int32_t sizeV, int32_t origineX, int32_t origineY, bool landscape, const QString& name);
    // Built as the constructor above builds the source's values (an origin
    // of -1 becomes 0), with its margins.
    ClassPage(const ClassPage& source);
    // Takes the fields as they stand, as the undo snapshot's page does.
    ClassPage& operator=(const ClassPage&) = default;

    QString Export() const;

    int32_t SizeH = 0;
    int32_t SizeV = 0;
    int32_t OrigineX = 0;
    int32_t OrigineY = 0;
    QString Name;
    bool Orientation_Paysage = true;
    int32_t MargeRightLeft = 0;
    int32_t MargeUp = 0;
    int32_t MargeDown = 0;

private:
    void readLine(const QString& line);
};
