3D 1st 0x1F 1.5e-3 42
