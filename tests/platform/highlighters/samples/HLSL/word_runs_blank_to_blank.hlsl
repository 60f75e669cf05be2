x = mul(pos,dir);
