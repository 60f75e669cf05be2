float4 c = "open
float x = 1;
