import QtQuick 2.12
import "CONTROLS/Controls" as Flat

// The Flat controls' slider, under the resource root for the download progress view.
Flat.FlatSlider {
}
