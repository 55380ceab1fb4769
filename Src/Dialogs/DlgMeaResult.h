#pragma once
// The result of a measurement. A stand-in until the dialog is built: it
// shows nothing.
class Mea;

class DlgMeaResult
{
public:
    static void Show(const Mea& mea);
};
