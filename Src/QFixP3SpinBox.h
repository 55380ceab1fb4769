#pragma once
// Spin box over three-decimal fixed-point values: the integer of the QSpinBox
// is the raw value of a VZ::FixPnt3 (1200 means 1.200). Qt's own stepping
// (buttons, keys, wheel) works on the raw values and steps by the raster;
// through this class range, value and step are fixed-point numbers, and the
// aligned setters keep bounds and value on multiples of the raster.
#include "VZFixPnt.h"
#include <QSpinBox>

class QFixP3SpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit QFixP3SpinBox(QWidget* parent);

    // Decimals shown from now on.
    void SetOutputType(VZ::FixPnt::Type type) { outputType = type; }

    // The step; at least 0.001. A changed raster moves an unaligned value.
    void SetRaster(const VZ::FixPnt& raster);
    void SetRaster(int raster);
    void SetRaster(double raster);
    VZ::FixPnt3 GetRaster() const { return VZ::FixPnt3::Inlay(QSpinBox::singleStep()); }

    // These hide the raw functions of QSpinBox on purpose: called through
    // this class they take and give fixed-point values.
    VZ::FixPnt3 minimum() const { return VZ::FixPnt3::Inlay(QSpinBox::minimum()); }
    VZ::FixPnt3 maximum() const { return VZ::FixPnt3::Inlay(QSpinBox::maximum()); }
    VZ::FixPnt3 value() const { return VZ::FixPnt3::Inlay(QSpinBox::value()); }

    // Fixed-point bounds are aligned inwards to the raster; whole and double
    // numbers are taken as they are.
    void setMinimum(const VZ::FixPnt& v);
    void setMaximum(const VZ::FixPnt& v);
    void setMinimum(int v);
    void setMaximum(int v);
    void setMinimum(double v);
    void setMaximum(double v);
    void setRange(const VZ::FixPnt& min, const VZ::FixPnt& max);
    void setRange(int min, int max);
    void setRange(double min, double max);

    // Clamped to the range, then put on the nearest multiple of the raster.
    void setValue(const VZ::FixPnt& v);
    void setValue(int v);
    void setValue(double v);

    // The step is the raster: it is set and read only through SetRaster and
    // GetRaster.
    int singleStep() const { return VZ::INVALID; }
    void setSingleStep(int) {}

protected:
    QString textFromValue(int raw) const override;
    int valueFromText(const QString& text) const override;

private:
    VZ::FixPnt::Type outputType;
};
